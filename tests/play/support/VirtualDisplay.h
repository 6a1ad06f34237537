#pragma once

#include <cstdio>
#include <string>

#include "engine/base/Vector.h"
#include "engine/base/support/TemporaryFolder.h"
#include "engine/render/Texture.h"

namespace Vorlen::Testing {

/// An X display that nobody sees, for as long as this lives. It takes a number that no other display
/// has, so that tests in parallel each have their own. Points are in pixels from the bottom left, as on `Screen`.
class VirtualDisplay {
public:
    /// In pixels.
    explicit VirtualDisplay(glm::ivec2 size = {1280, 720});
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// As `DISPLAY` names it.
    const std::string& Name() const { return name; }
    /// What the screen shows now.
    Texture Picture() const;

    // With the display's own mouse and keys.

    void Click(Vector2 point) const;
    /// Presses, moves in steps, and lets go.
    void Drag(Vector2 from, Vector2 to) const;
    /// A key by its X name, as "Escape", as fast as the display takes it.
    void Press(std::string_view key, int times = 1) const;
    /// Each letter of it, as fast as the display takes them.
    void Type(std::string_view text) const;

private:
    void Send(std::string_view actions) const;
    std::string OnScreen(Vector2 point) const;

    glm::ivec2 size;
    TemporaryFolder folder;
    FILE* output;
    int process = 0;
    std::string name;
};

}  // namespace Vorlen::Testing
