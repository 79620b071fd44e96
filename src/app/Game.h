#pragma once

#include <memory>
#include <string>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "platform/Services.h"

namespace engine {
class Renderer;
}
namespace platform {
class Window;
}

namespace app {

enum class Display {
    Window,
    OffScreen,  ///< draws, but shows nothing and takes no input
    None,
};

struct GameOptions {
    Display display = Display::None;
    engine::PixelSize size{1280, 720};
    bool fullscreen = false;
    platform::ServiceOptions services;
};

/// A world with all content registered and no scene loaded yet, and the means to run and show it.
class Game {
public:
    /// Throws, with the remedy, if the data folder or the display cannot be had.
    explicit Game(const GameOptions& options = {});
    ~Game();

    /// Advances the world by one frame, without drawing.
    void Step(float seconds);
    /// Draws the world as it is; does nothing without a display. The picture is shown by the next Draw, which lets it
    /// be finished while the world steps and the next scene is laid out, or by Show.
    void Draw();
    /// Shows the picture that Draw left, if it is not shown yet.
    void Show();
    void Frame(float seconds) {
        Step(seconds);
        Draw();
    }

    /// Plays in real time, at the target frame rate, until the window is closed or the process is told to end.
    void Run();

    /// The screen as it would be drawn now. Throws without a display.
    engine::Texture Capture();
    /// The same as a PNG file.
    void Screenshot(const std::string& path);

private:
    bool _isOffScreen;
    bool _isComposed = false;
    std::unique_ptr<platform::Window> _window;
    std::unique_ptr<engine::Renderer> _renderer;
    engine::World _world;
};

}  // namespace app
