#pragma once

#include <functional>

#include "engine/canvas/RectTransform.h"
#include "engine/input/Input.h"

namespace Vorlen::Testing {

/// Plays the interface as a player does: it sees only active objects, and its finger goes through the real hit test.
/// What it can't do within a minute on the manual clock, it throws `std::runtime_error` for, which fails the test.
///
/// A path is names joined with '/', each looked for at any depth below the one before; a name may hold a '/' of its
/// own. "Card#2" is the third match.
class Driver {
public:
    explicit Driver(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}

    /// Null when nothing like it is active now.
    static SceneObject* TryFind(std::string_view path);
    /// Waits for it.
    SceneObject& Find(std::string_view path);
    template <class T>
    T& Get(std::string_view path) {
        return *Handle<T>(Find(path).GetComponentInChildren<T>());
    }

    /// What the first text at or below the object reads.
    std::string TextOf(std::string_view path);
    /// Every text that can be seen at or below the object, in drawing order.
    std::vector<std::string> TextsOf(std::string_view path);
    /// What a player would call a bug among the texts on screen: one that overflows, or shows its key or a placeholder.
    static std::vector<std::string> TextFaults();

    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition");
    void WaitUntilGone(std::string_view path);

    /// The usable controls that a tap at their centre would reach now.
    static std::vector<SceneObject*> Tappable();

    /// Waits until input is on and the object is usable and in front, scrolls it into view, and answers its centre.
    Vector2 Reach(std::string_view path);
    void Tap(std::string_view path) { TapAt(Reach(path)); }
    void Type(std::string_view path, std::string_view text);
    /// Waits until input is on.
    void Press(Key key);

    // In pixels, and without waiting for anything.

    void TapAt(Vector2 point);
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    void FingerDown(Vector2 point);
    void FingerTo(Vector2 point, int frames = 1);
    void FingerUp();

private:
    std::function<void()> runFrame;
    Vector2 finger;
};

}  // namespace Vorlen::Testing
