#include "engine/backend/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <thread>

#include "engine/backend/GlDevice.h"
#include "engine/backend/WindowEvents.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Vorlen::inline Engine {
namespace {

constexpr int LeastWidth = 640;
constexpr int LeastHeight = 360;
/// Pictures, their copies on the device and the targets are blocks of megabytes. Mapped apart, they give their memory
/// back to the system when freed; the heap would raise this limit to their size and keep them in its holes.
constexpr int LeastMappedBlock = 256 << 10;

/// Of the display's room, what a window that would not fit takes up, so that its frame and title fit too.
constexpr float FittedShare = 0.9f;

template <class T>
T* OrThrow(T* made) {
    if (made) return made;
    throw std::runtime_error(
        Format("The game needs OpenGL ES 3.0, which this graphics driver does not offer: {0}", SDL_GetError()));
}

/// The size asked for, or a smaller one of the same shape when that would not fit on the first display.
glm::ivec2 FittedSize(glm::ivec2 size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || (size.x <= room.w && size.y <= room.h)) return size;
    const float scale = FittedShare * std::min(float(room.w) / float(size.x), float(room.h) / float(size.y));
    return {std::max(LeastWidth, int(float(size.x) * scale)), std::max(LeastHeight, int(float(size.y) * scale))};
}

SDL_Window* CreateWindow(const std::string& title, glm::ivec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return OrThrow(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

}  // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");

    // Left to itself, the library falls back on a driver that shows nothing.
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && (chosen || SDL_GetCurrentVideoDriver() != std::string_view("offscreen")))
        return;
    SDL_Quit();
    throw std::runtime_error("There is no display to open the game's window on. Start the game from a desktop.");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, int width, int height, Kind kind)
    : kind(kind),
      video(kind),
      window(CreateWindow(title, kind == Kind::OnScreen ? FittedSize({width, height}) : glm::ivec2(width, height)),
             SDL_DestroyWindow),
      context(OrThrow(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext),
      device(std::make_unique<GlDevice>(kind == Kind::OnScreen)) {
    mallopt(M_MMAP_THRESHOLD, LeastMappedBlock);
    const bool onScreen = kind == Kind::OnScreen;
    if (onScreen) {
        SDL_SetWindowMinimumSize(window.get(), LeastWidth, LeastHeight);
        SDL_GL_SetSwapInterval(1);
        Device::SetUrlOpener(&urlOpener);
    }
    Screen::SetSize(SizeInPixels().x, SizeInPixels().y);
    Graphics::Current().SetDevice(device.get(), onScreen ? Graphics::Frames::All : Graphics::Frames::OnRequest);
}

Window::~Window() {
    Graphics::Current().SetDevice(nullptr);
    if (kind == Kind::OnScreen) Device::SetUrlOpener(nullptr);
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(window.get(), width, height);
    Screen::SetSize(SizeInPixels().x, SizeInPixels().y);
}

void Window::ReadEvents() {
    urlOpener.Poll();
    const bool wantsText = Input::Current().WantsText();
    if (wantsText != bool(SDL_IsTextInputActive())) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    if (const auto copied = Clipboard::TakeCopied()) SDL_SetClipboardText(copied->c_str());

    SDL_PumpEvents();
    glm::ivec2 sizeInPoints;
    SDL_GetWindowSize(window.get(), &sizeInPoints.x, &sizeInPoints.y);
    Screen::SetSize(SizeInPixels().x, SizeInPixels().y);
    for (SDL_Event event; SDL_PollEvent(&event);) ReportEvent(event, Vector2(sizeInPoints));
}

FrameCost Window::Present() {
    const FrameCost cost = device->EndFrame();
    SDL_GL_SwapWindow(window.get());
    kind == Kind::OnScreen ? WaitForFrameEnd() : device->WaitUntilDrawn();
    return cost;
}

Texture Window::Capture() {
    Graphics::Current().Render();
    return device->ReadScreen();
}

glm::ivec2 Window::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

void Window::WaitForFrameEnd() {
    const int rate = Screen::TargetFrameRate();
    const double now = Time::Real();
    frameEnd = std::max(frameEnd + (rate > 0 ? 1.0 / rate : 0), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(frameEnd - now));
}

}  // namespace Vorlen::inline Engine

#ifdef __SANITIZE_ADDRESS__
/// The graphics driver keeps some memory in its globals. Were it unloaded, the leak check would take that for lost.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
