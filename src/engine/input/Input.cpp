/*
 * Gathers what a device reports between frames and shows it to the game a frame at a time. Keys,
 * text and wheel turns collect in `next`, which becomes `now` at the frame's start; touch reports
 * queue up and are folded into `touches` until one has to wait. A wheel turn left unconsumed is
 * then played as two fingers pinching.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace Vorlen::inline Engine {

namespace {

constexpr int FirstWheelFinger = -100;
constexpr float WheelFingerReach = 100;  ///< Pixels from the pointer.
constexpr float PinchPerNotch = 1.12f;

}  // namespace

Input& Input::Current() {
    return World::Current().System<Input>();
}

Input::Input() {
    World::Current().OnFrameStart.Add(this, &Input::BeginFrame);
}

bool Input::WasPressed(Key key) const {
    return std::ranges::count(now.pressed, key) > 0;
}

bool Input::WasReleased(Key key) const {
    return std::ranges::count(now.released, key) > 0;
}

void Input::PressKey(Key key) {
    next.pressed.push_back(key);
    next.keystrokes.emplace_back(key);
}

void Input::TypeText(std::string_view text) {
    auto* typed = next.keystrokes.empty() ? nullptr : std::get_if<std::string>(&next.keystrokes.back());
    if (typed) {
        typed->append(text);
    } else {
        next.keystrokes.emplace_back(std::string(text));
    }
}

void Input::PressTouch(int id, Vector2 position) {
    reports.push_back({id, TouchPhase::Began, position});
}

void Input::MoveTouch(int id, Vector2 position) {
    reports.push_back({id, TouchPhase::Moved, position});
}

void Input::ReleaseTouch(int id, Vector2 position) {
    reports.push_back({id, TouchPhase::Ended, position});
}

void Input::CancelTouches() {
    // Also drops a Began still in the queue, so that finger does not come down at all.
    reports.clear();
    for (const Touch& touch : touches) {
        if (touch.IsDown()) reports.push_back({touch.id, TouchPhase::Canceled, touch.position});
    }
}

void Input::TurnWheel(Vector2 position, float notches) {
    next.wheel = WheelTurn{position, notches + (next.wheel ? next.wheel->notches : 0)};
}

void Input::BeginFrame() {
    // Ended touches last one frame and go before new reports are applied, which may reuse their
    // ids.
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    // The first report that must wait holds back all those behind it, other fingers' too, so their
    // order is kept.
    auto waiting = reports.begin();
    while (waiting != reports.end() && Apply(*waiting)) ++waiting;
    reports.erase(reports.begin(), waiting);

    // Must come before `now` is replaced: it reads the wheel of the frame just past, which the
    // game has had its chance to consume.
    AdvancePinch();
    now = std::exchange(next, {});
}

/// False when the finger has already changed its state in this frame, and the report must wait for the next.
bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches, report.id, &Touch::id);
    if (touch == touches.end()) {
        if (report.phase == TouchPhase::Began) touches.push_back(report);
        return true;
    }
    // For a tap reported at once, Began shows in this frame and Ended in the next.
    if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;
    if (touch->phase == TouchPhase::Moved && !report.IsDown()) return false;

    touch->delta += report.position - touch->position;
    touch->position = report.position;
    touch->phase = report.IsDown() ? TouchPhase::Moved : report.phase;
    return true;
}

/// Two fingers come down beside the pointer, spread by as much as the wheel turned, and go up again.
void Input::AdvancePinch() {
    if (now.wheel) notchesToPinch += now.wheel->notches;

    if (touches.empty()) {
        if (!now.wheel) return;
        for (const int side : {-1, 1}) {
            const Vector2 position = now.wheel->position + Vector2(side * WheelFingerReach, 0);
            touches.push_back({FirstWheelFinger + side, TouchPhase::Began, position, {}, true});
        }
        return;
    }

    // Taken even while real fingers are down, so those turns are dropped instead of pinching
    // later.
    const float notches = std::exchange(notchesToPinch, 0);
    const bool pinching = touches.size() == 2 && std::ranges::all_of(touches, &Touch::fromWheel);
    const Vector2 center = (touches.front().position + touches.back().position) / 2.0f;
    for (Touch& touch : touches) {
        if (!touch.fromWheel || !touch.IsDown()) continue;
        if (!pinching || notches == 0) {
            touch.phase = TouchPhase::Ended;
            continue;
        }
        // One notch takes a finger from 100 to 112 pixels off the center, a delta of 12; a notch
        // of -1 brings it in to about 89.
        touch.delta = (touch.position - center) * (std::pow(PinchPerNotch, notches) - 1);
        touch.position += touch.delta;
        touch.phase = TouchPhase::Moved;
    }
}

}  // namespace Vorlen::inline Engine
