#pragma once

#include "engine/backend/FrameCost.h"
#include "engine/device/DesktopUrlOpener.h"
#include "engine/render/Texture.h"

struct SDL_Window;

namespace Vorlen::inline Engine {

class GlDevice;

/// Shows the current world, which must outlive it, and reports the player's input. A program's loop is
///
///     window.ReadEvents();
///     world.RunFrame();
///     window.Present();
class Window final {
public:
    /// An offscreen window needs no display, opens no URL, and draws only the frames that are asked for.
    enum class Kind { OnScreen, Offscreen };

    /// On screen, a size too big for the display shrinks to fit it. Throws `std::runtime_error`, with a message for the
    /// player, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, int width, int height, Kind kind = Kind::OnScreen);
    ~Window();

    void Resize(int width, int height);
    void ReadEvents();

    /// Shows the picture last drawn. On screen, this then waits out the rest of the frame at the target frame rate;
    /// offscreen it waits for the device, so that a frame can be timed.
    FrameCost Present();

    /// Draws the world as it stands.
    Texture Capture();

private:
    /// Keeps the library started.
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    glm::ivec2 SizeInPixels() const;
    void WaitForFrameEnd();

    Kind kind;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<GlDevice> device;
    double frameEnd = 0;
    DesktopUrlOpener urlOpener;
};

}  // namespace Vorlen::inline Engine
