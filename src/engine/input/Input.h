#pragma once

#include <span>
#include <variant>

#include "engine/base/Vector.h"

namespace Vorlen::inline Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse while its button is held. Positions are in pixels from the bottom left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;           ///< Since the frame before.
    bool fromWheel = false;  ///< One of the two made-up fingers that turn the wheel into a pinch.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, C };

/// A key pressed, or text typed or pasted in UTF-8.
using Keystroke = std::variant<Key, std::string>;

struct WheelTurn {
    Vector2 position;
    float notches = 0;  ///< Positive away from the user.
};

/// What the player's hands did, whatever the device. A window or a test reports events at any time; the game sees them
/// from the start of the next frame, and sees a finger come down and go up in different frames however quick the tap.
class Input final : public Object {
public:
    static Input& Current();
    Input();

    /// In the order they came down, with those that ended in this frame.
    std::span<const Touch> Touches() const { return touches; }
    bool WasPressed(Key key) const;
    bool WasReleased(Key key) const;
    /// In order, with repeats.
    std::span<const Key> PressedKeys() const { return now.pressed; }
    /// The keys and the text together, in the order they came, so that a field can tell a letter typed after a
    /// Backspace from one before it.
    std::span<const Keystroke> Keystrokes() const { return now.keystrokes; }

    const std::optional<WheelTurn>& Wheel() const { return now.wheel; }
    /// Keeps this frame's turn of the wheel from becoming a pinch.
    void ConsumeWheel() { now.wheel.reset(); }

    /// True while a field waits for text, so that a device can bring up its keyboard.
    bool WantsText() const { return wantsText; }
    void SetWantsText(bool wanted) { wantsText = wanted; }

    // For the device.

    void PressTouch(int id, Vector2 position);
    /// Ignored for a finger that is not down.
    void MoveTouch(int id, Vector2 position);
    void ReleaseTouch(int id, Vector2 position);
    void CancelTouches();
    void TurnWheel(Vector2 position, float notches);
    void PressKey(Key key);
    void ReleaseKey(Key key) { next.released.push_back(key); }
    /// Typed or pasted UTF-8.
    void TypeText(std::string_view text);

private:
    struct Keys {
        std::vector<Key> pressed;
        std::vector<Key> released;
        std::vector<Keystroke> keystrokes;
        std::optional<WheelTurn> wheel;
    };

    void BeginFrame();
    bool Apply(const Touch& report);
    void AdvancePinch();

    std::vector<Touch> touches;
    std::vector<Touch> reports;
    Keys now;
    Keys next;
    float notchesToPinch = 0;
    bool wantsText = false;
};

}  // namespace Vorlen::inline Engine
