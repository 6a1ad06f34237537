/*
 * Turns one SDL event into calls on the current `Input` or `World`. `ReportEvent` chooses by the
 * event's type, and events it has no case for are dropped. Mouse and finger positions meet in
 * `ToPixels` as shares of the window, so both reach the input in the same screen pixels, and both
 * are reported as touches told apart by their id.
 */
#include "engine/backend/WindowEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace Vorlen::inline Engine {
namespace {

// The touch id of the mouse. Fingers are numbered from one above it, so the two never share an id.
constexpr int MouseFinger = 0;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_c:
            return Key::C;
        default:
            return std::nullopt;
    }
}

/// From shares of the window, counted from its top left.
Vector2 ToPixels(Vector2 share) {
    // Flips the height, as the input counts from the bottom left: on a screen of 800 by 600, the
    // share (0.25, 0.25) becomes (200, 450).
    return Vector2(share.x, 1 - share.y) * Screen::Size();
}

void ReportKey(const SDL_KeyboardEvent& event, Input& input) {
    const bool pressed = event.type == SDL_KEYDOWN;
    // Pasting arrives as typed text. `KeyOf` has no entry for V, so nothing more is reported for
    // this press.
    if (pressed && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard) input.TypeText(clipboard.get());
    }
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    // A held back key must not close one window after another.
    if (!key || (event.repeat && key == Key::Back)) return;
    pressed ? input.PressKey(*key) : input.ReleaseKey(*key);
}

void ReportFinger(const SDL_TouchFingerEvent& event, Input& input) {
    // The mask keeps the id a positive `int` however large the 64-bit finger id is: the result
    // lies between 1 and 65536.
    const int id = MouseFinger + 1 + int(event.fingerId & 0xffff);
    const Vector2 position = ToPixels({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) input.PressTouch(id, position);
    if (event.type == SDL_FINGERMOTION) input.MoveTouch(id, position);
    if (event.type == SDL_FINGERUP) input.ReleaseTouch(id, position);
}

void ReportFocus(const SDL_WindowEvent& event, Input& input) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) World::Current().SetFocus(true);
    if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    // The release of a touch held now may never reach this window, so held touches end here,
    // before the world hears that the focus is gone.
    input.CancelTouches();
    World::Current().SetFocus(false);
}

}  // namespace

void ReportEvent(const SDL_Event& event, Vector2 windowSize) {
    Input& input = Input::Current();
    // Half a point is added to aim at the middle of the point: in a window 100 wide, x = 0 gives
    // the share 0.005 and x = 99 gives 0.995, so the flip in `ToPixels` stays symmetrical.
    const auto mouseAt = [&](int x, int y) { return ToPixels((Vector2(x, y) + 0.5f) / windowSize); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.PressTouch(MouseFinger, mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.ReleaseTouch(MouseFinger, mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Motion is passed on whether or not a button is held.
            return input.MoveTouch(MouseFinger, mouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input.TurnWheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return ReportFinger(event.tfinger, input);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return ReportKey(event.key, input);
        case SDL_TEXTINPUT:
            return input.TypeText(event.text.text);
        case SDL_WINDOWEVENT:
            return ReportFocus(event.window, input);
        case SDL_APP_LOWMEMORY:
            return World::Current().NotifyLowMemory();
        case SDL_QUIT:
            return World::Current().Quit();
    }
}

}  // namespace Vorlen::inline Engine
