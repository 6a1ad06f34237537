/*
 * Pushes made-up SDL events at an offscreen window and checks what the input and the world make of
 * them. Send takes one event the whole way, from SDL's queue through ReadEvents to a frame. The
 * last test opens windows where a display or a driver is lacking, and checks the error's text.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/backend/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

class WindowTest : public SceneTest {
protected:
    // Takes out events that are already queued, so that a test sees only its own.
    WindowTest() { window.ReadEvents(); }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        window.ReadEvents();
        RunFrame();
    }

    Window window{"Test", 200, 100, Window::Kind::Offscreen};
    Input& input = Input::Current();
};

TEST_F(WindowTest, TheLeftButtonAndFingersAreTouchesUntilFocusIsLost) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 10}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.75f}});
    ASSERT_EQ(input.Touches().size(), 2u);
    // The mouse gives whole pixels from the top, touches count from the bottom: the middle of
    // pixel (30, 10) is (30.5, 100 - 10.5). Fingers come as fractions: (0.5 * 200, 0.25 * 100).
    EXPECT_LT(glm::distance(input.Touches()[0].position, Vector2(30.5f, 89.5f)), 0.01f);
    EXPECT_EQ(input.Touches()[1].position, Vector2(100, 25));

    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_FALSE(world.HasFocus());
}

TEST_F(WindowTest, EscapeGoesBackOncePasteTypesAndClosingQuits) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_TRUE(input.WasPressed(Key::Back));
    // SDL marks the key events of a held key with repeat, and these are no new press.
    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_FALSE(input.WasPressed(Key::Back));

    SDL_SetClipboardText("Åsa");
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    EXPECT_THAT(input.Keystrokes(), testing::ElementsAre(Keystroke("Åsa")));

    Send({.type = SDL_QUIT});
    EXPECT_EQ(world.ExitStatus(), 0);
}

TEST(WindowWithout, ADisplayOrGlSaysWhatIsMissing) {
    const auto message = [](Window::Kind kind) {
        try {
            Window window("Test", 200, 100, kind);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    EXPECT_THAT(message(Window::Kind::OnScreen), testing::HasSubstr("There is no display"));

    setenv("SDL_VIDEO_EGL_DRIVER", "no-such-driver.so", 1);
    EXPECT_THAT(message(Window::Kind::Offscreen), testing::HasSubstr("The game needs OpenGL ES 3.0"));
    // The variable holds for the whole process, and would keep later tests from opening a window.
    unsetenv("SDL_VIDEO_EGL_DRIVER");
}

}  // namespace
}  // namespace Vorlen::Testing
