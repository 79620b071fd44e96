/*
 * Opens an SDL window with an OpenGL ES context, and carries its events and screen size to the
 * engine. The video part, the window and the context are built in that order and torn down in
 * reverse, since each needs the one before it. PollEvents empties the event queue and then reports
 * the screen, so the size is fresh even when no event came.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <string_view>

#include "engine/scene/Log.h"
#include "platform/InputEvents.h"

namespace platform {
namespace {

using namespace engine;

constexpr PixelSize SmallestSize{480, 270};

[[noreturn]] void FailWithoutGles() {
    Fail(
        "OpenGL ES 3.0 is not available ({}): install a graphics driver, or the packages libegl1, libgles2 and "
        "libgl1-mesa-dri",
        SDL_GetError());
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The scene has a depth buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen && !options.offScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Dustline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                          options.size.y, flags);
    if (!window) FailWithoutGles();
    return window;
}

}  // namespace

Window::Video::Video(bool offScreen) {
    // The override priority beats a driver named in the environment. Hints must be in place before
    // the video part starts.
    if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL turns SIGTERM and SIGINT into an event. Off screen nobody may be looking for it, so they must stay fatal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;

    // Left to itself, SDL settles for a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    // A blind driver is accepted if it was asked for, be it by the hint above or through the
    // environment.
    const bool isBlind = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (started && !isBlind) return;
    // No destructor runs for a constructor that throws, so the video part is stopped here.
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (offScreen) FailWithoutGles();
    Fail("there is no display to open a window on: start the game from a desktop session, or set DISPLAY");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : _video(options.offScreen),
      _window(OpenWindow(options), &SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), &SDL_GL_DeleteContext) {
    if (!_context) FailWithoutGles();
    if (options.offScreen) return;
    // A window asked to be smaller than the minimum lowers it: 400 by 300 gives a minimum of 400
    // by 270.
    const PixelSize smallest = glm::min(SmallestSize, options.size);
    SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
    // Keys are buttons here, never text.
    SDL_StopTextInput();
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) _closed = true;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullscreen();
        glm::ivec2 size;
        // Asked anew for each event, as the size may change while the queue is being emptied.
        SDL_GetWindowSize(_window.get(), &size.x, &size.y);
        ForwardInput(event, size);
    }
    ReportScreen();
}

void Window::ReportScreen() const {
    PixelSize size;
    // This size is in pixels, and may exceed the window's own: 2560 against 1280 on a display of
    // double density.
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    Screen::SetSize(size);
    SDL_DisplayMode mode;
    // A rate of 0 means that SDL does not know it; the last one reported then stays.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0 && mode.refresh_rate > 0) {
        Screen::SetRefreshRate(mode.refresh_rate);
    }
}

void Window::ToggleFullscreen() {
    const bool isFullscreen = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(_window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace platform
