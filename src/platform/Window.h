#pragma once

#include <memory>

#include "engine/render/Screen.h"

struct SDL_Window;

namespace platform {

struct WindowOptions {
    engine::PixelSize size{1280, 720};
    bool fullscreen = false;
    bool offScreen = false;  ///< needs no display, shows nothing and takes no input
};

/// The game's window, with an OpenGL ES 3.0 context that is current throughout its life.
class Window {
public:
    /// Throws, with the remedy, when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);

    /// Passes input on to the current world, and tells it the screen's size and refresh rate. F11 switches full screen.
    void PollEvents();
    /// Whether it was closed, or the process told to end.
    bool IsClosed() const { return _closed; }
    bool IsMinimised() const;

    /// Shows what was drawn.
    void Present();

private:
    /// Keeps SDL's video part running.
    struct Video {
        explicit Video(bool offScreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void ToggleFullscreen();
    void ReportScreen() const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _closed = false;
};

}  // namespace platform
