/*
 * Owns the window, renderer and world, and drives them frame by frame. Step feeds input to the
 * world and advances it; Draw lays out the scene, presents the picture composed by the previous
 * Draw, then composes the new one. Run repeats this at a paced rate until the window closes.
 */
#include "app/Game.h"

#include <algorithm>
#include <utility>

#include "content/Register.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Photograph.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/ui/Font.h"
#include "platform/FramePacer.h"
#include "platform/Launch.h"
#include "platform/Window.h"

namespace app {

using namespace engine;

Game::Game(const GameOptions& options) : _isOffScreen(options.display == Display::OffScreen) {
    platform::StartServices(options.services);
    Screen::SetSize(options.size);
    if (options.display != Display::None) {
        _window =
            std::make_unique<platform::Window>(platform::WindowOptions{options.size, options.fullscreen, _isOffScreen});
        _renderer = std::make_unique<Renderer>();
        Font::OpenAll();
        _window->PollEvents();
    }
    if (options.display == Display::Window) GetSystem<AudioSystem>().SetDevice(AudioDevice::Open());
    content::RegisterAll();
}

// Defined here because the header only forward declares Window and Renderer. Members go in reverse
// order: the world, then the renderer, then the window.
Game::~Game() = default;

void Game::Step(float seconds) {
    if (_window) _window->PollEvents();
    _world.Tick(seconds);
}

void Game::Draw() {
    // The constructor makes the window and renderer together, so testing one covers both.
    if (!_renderer || _window->IsMinimised()) return;
    _renderer->DrawScene();
    // A software rasteriser has finished the frame before while the world stepped and this scene was laid out.
    Show();
    _renderer->Compose();
    _renderer->Flush();
    _isComposed = true;
}

void Game::Show() {
    // Clearing the flag makes a second Show do nothing. Without a display it is never set, so the
    // null window is not touched.
    if (!std::exchange(_isComposed, false)) return;
    _window->Present();
    // Off screen nothing else waits for the picture, and frames would pile up unfinished.
    if (_isOffScreen) _renderer->Finish();
}

void Game::Run() {
    if (!_window) Fail("a game without a display cannot run in real time: step it instead");
    bool isWarmingUp = true;
    bool isFirstFrame = true;
    platform::FramePacer pacer;
    while (!_window->IsClosed()) {
        const int target = Screen::TargetFrameRate();
        // The refresh rate is the ceiling: on a 60 Hz screen a target of 30 gives 30, while 120 or
        // 0 gives 60.
        Frame(pacer.AwaitFrame(target > 0 ? std::min(target, Screen::RefreshRate()) : Screen::RefreshRate()));
        if (std::exchange(isFirstFrame, false)) {
            // Otherwise the first picture would wait for the second Draw.
            Show();
            Log::Info("the first frame was shown {:.2f} s after launch", platform::SecondsSinceLaunch());
        }
        // A shader a frame after the first, which the boot screen hides.
        isWarmingUp = isWarmingUp && _renderer->WarmUp();
    }
}

Texture Game::Capture() {
    if (!_renderer) Fail("a game without a display has no picture: start it off screen");
    _renderer->DrawFrame();
    return _renderer->ReadFrame();
}

void Game::Screenshot(const std::string& path) {
    SavePng(Capture(), path);
}

}  // namespace app
