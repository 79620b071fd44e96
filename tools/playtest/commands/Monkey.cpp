#include <array>

#include "engine/render/Screen.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "playtest/Commands.h"
#include "playtest/rider/MissionRun.h"

namespace playtest {
using namespace engine;

namespace {

constexpr double LongestWithoutButtons = 20;  ///< seconds
constexpr double LongestInOneScene = 600;     ///< by then chance has tried every way out many times

/// Does what no sensible player would, and now and then what one would, so as to get further into the game.
class RandomPlayer {
public:
    explicit RandomPlayer(Session& session) : _session(session), _player(session.player), _dice(session.options.seed) {}

    void Act() {
        const float roll = _dice.Value();
        if (roll < 0.45f) {
            TapSomeButton();
        } else if (roll < 0.55f) {
            _player.TapAt(Anywhere());
        } else if (roll < 0.62f) {
            _player.Drag(Anywhere(), Anywhere(), _dice.Range(0.05f, 0.4f));
        } else if (roll < 0.72f) {
            ToggleFinger();
        } else if (roll < 0.92f) {
            ToggleKey();
        } else if (roll < 0.95f) {
            Input::TurnWheel(Anywhere(), _dice.Range(-4, 4));
        } else if (roll < 0.955f) {
            Input::ReleaseAll();  // as the window does when it loses focus
        } else if (roll < 0.96f) {
            Resize();
        } else if (roll < 0.975f) {
            SetOff();
        } else {
            RideProperly(_dice.Range(5, 90));
        }
        // Mostly in haste, which is what finds faults.
        _player.Wait(_dice.Chance(0.8f) ? _dice.Range(0, 0.15f) : _dice.Range(0.3f, 2));
    }

private:
    Vec2 Anywhere() { return Canvas::Size() * Vec2{_dice.Value(), _dice.Value()}; }

    void TapSomeButton() {
        const std::vector<Ref<Control>> buttons = Inspection::ReachableControls();
        if (!buttons.empty()) _player.TapAt(*Inspection::PressPoint(*_dice.Pick(buttons)));
    }

    /// To another window or screen shape, mostly back to the usual one; or minimised to nothing for a moment.
    void Resize() {
        static const std::array<PixelSize, 5> Sizes{{{640, 480}, {320, 200}, {2560, 1080}, {720, 1280}, {3840, 2160}}};
        const PixelSize before = Screen::Size();
        if (_dice.Chance(0.2f)) {
            Screen::SetSize({0, 0});
            _player.Wait(_dice.Range(0, 3));
            Screen::SetSize(before);
            return;
        }
        Screen::SetSize(_dice.Chance(0.5f) ? _session.options.size : _dice.Pick(Sizes));
        Log::Info("the screen is {}x{}", Screen::Size().x, Screen::Size().y);
    }

    void ToggleFinger() {
        const Input::PointerId finger = _dice.RangeInt(100, 103);
        const std::vector<Ref<Control>> buttons = Inspection::ReachableControls();
        Input::PointerUp(finger);
        if (!buttons.empty() && _dice.Chance(0.5f))
            Input::PointerDown(finger, *Inspection::PressPoint(*_dice.Pick(buttons)));
    }

    void ToggleKey() {
        const int key = _dice.RangeInt(static_cast<int>(Key::Up), static_cast<int>(Key::Escape) + 1);
        _dice.Chance(0.5f) ? Input::KeyDown(key, static_cast<Key>(key)) : Input::PointerUp(key);
    }

    /// Takes whatever step of the way from the basecamp into the open mission is within reach, as a player who wants
    /// to ride does: the stories and invitations closed, the missions tab, play on the chosen card, go in the garage.
    void SetOff() {
        if (Scenes().CurrentScene() != "BaseCamp" || Scenes().IsLoading()) return;
        Input::ReleaseAll();
        const auto tapIfThere = [this](const char* button) {
            const bool there = Player::CanPress(button);
            if (there) _player.Tap(button);
            return there;
        };
        for (const char* button : {"RateGame/Close", "CloseBrief", "Missions", "CloseBrief"}) tapIfThere(button);
        if (tapIfThere("Play")) _player.Wait(1.2f);  // the camera's flight to the garage
        if (tapIfThere("Go")) tapIfThere("LaunchWarning/GoAnyway");
    }

    void RideProperly(float seconds) {
        if (!Player::CanPress("Accelerate") || Scenes().IsLoading()) return;
        Input::ReleaseAll();
        const std::vector<std::unique_ptr<Skill>> skills = LearnSkills();
        Rider rider(_player);
        const double end = Time::UnscaledNow() + seconds;
        while (Time::UnscaledNow() < end && Player::CanPress("Accelerate") && LookAtBike()) {
            const Situation now = *LookAtBike();
            Intent intent;
            for (const auto& skill : skills) skill->Consider(now, intent);
            rider.Act(now, intent);
            _session.Step();
        }
        _player.ReleaseAll();
    }

    Session& _session;
    Player& _player;
    RandomGenerator _dice;
};

/// Notices a screen that offers nothing, and a scene that cannot be left.
class Warden {
public:
    void Watch() {
        const double now = Time::UnscaledNow();
        if (Scenes().CurrentScene() != _scene) {
            _scene = Scenes().CurrentScene();
            _enteredAt = now;
            ++scenes;
        }
        if (!Inspection::ReachableControls().empty()) _buttonsAt = now;
        isStuck = now - _buttonsAt > LongestWithoutButtons || now - _enteredAt > LongestInOneScene;
        if (!isStuck) return;
        Log::Warning(
            "stuck in {}, with {} buttons, {:.0f} s in it and {:.0f} s without a button, on a canvas of {:.0f}x{:.0f}",
            _scene, Player::Buttons().size(), now - _enteredAt, now - _buttonsAt, Canvas::Size().x, Canvas::Size().y);
        for (const std::string& fault : Inspection::UnreachableButtons()) Log::Warning("out of reach: {}", fault);
    }

    int scenes = 0;
    bool isStuck = false;

private:
    std::string _scene;
    double _enteredAt = 0;
    double _buttonsAt = 0;
};

}  // namespace

bool Monkey(const Options& options, const Arguments& arguments) {
    Session session(options);
    session.Boot();
    RandomPlayer monkey(session);
    Warden warden;

    const double seconds = 60 * arguments.Number("--minutes", 5);
    double halfwayMiB = 0;
    int actions = 0;
    for (; Time::UnscaledNow() < seconds && !warden.isStuck; ++actions) {
        monkey.Act();
        warden.Watch();
        if (Time::UnscaledNow() < seconds / 2) halfwayMiB = ResidentMiB();
    }
    session.Shot("monkey");
    Print({{"actions", actions},
           {"scenes", warden.scenes},
           {"stuck", warden.isStuck},
           {"halfwayRssMiB", Rounded(halfwayMiB, 0)},
           {"rssMiB", Rounded(ResidentMiB(), 0)}});
    return !warden.isStuck;
}

}  // namespace playtest
