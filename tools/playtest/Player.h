#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/Input.h"

namespace playtest {

/// Plays as a person does: sees what is on the screen, and acts through fingers and keys alone.
/// A button is named by its object, or by the end of its path ("Pause/Window/Footer/Resume"); a step of the path may
/// be left out ("Pause/Resume"). Where several match, the topmost is meant.
class Player {
public:
    /// `step` advances the game by one frame.
    explicit Player(std::function<void()> step) : _step(std::move(step)) {}

    /// In unscaled seconds, so waiting works while the game is paused.
    void Wait(float seconds);
    /// False if `done` did not come true in time.
    bool WaitUntil(const std::function<bool()>& done, float seconds);
    bool WaitFor(std::string_view button, float seconds = 10);

    /// Unset unless a finger could press it now, or after scrolling to it.
    static engine::Ref<engine::Control> Find(std::string_view button);
    static bool CanPress(std::string_view button) { return bool(Find(button)); }
    /// Whether a label on the screen contains `text`.
    static bool Sees(std::string_view text);
    /// The paths of the buttons that a finger could press now, topmost first.
    static std::vector<std::string> Buttons();

    /// Waits up to `patience` seconds for the button, scrolls to it, and presses it for a frame. Throws, listing the
    /// buttons there are, if it never comes within reach.
    void Tap(std::string_view button, float patience = 5);
    void Tap(engine::Control& control);
    /// Points are in canvas units from the bottom left corner.
    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f);
    /// Taps a slider at `share` of its width.
    void Slide(std::string_view slider, float share);
    void Press(engine::Key key);

    /// Puts a finger of its own on the button, or lifts it, without advancing the game; cheap enough for every frame.
    /// If the button was hidden and is back, it is pressed again. Returns whether the finger is down.
    bool Hold(const std::string& button, bool down = true);
    void Release(const std::string& button) { Hold(button, false); }
    void ReleaseAll();

private:
    struct Finger {
        engine::Input::PointerId id;
        engine::Ref<engine::Control> control;
        long downSince;  ///< frame
    };

    struct Reach {
        engine::Ref<engine::Control> control;
        std::optional<engine::Vec2> point;  ///< unset if it has to be scrolled to first
    };

    /// Finds the button and its press point on one placing of the screen, which is the slow part.
    static Reach Locate(std::string_view button);
    void ScrollTo(engine::Control& control);

    std::function<void()> _step;
    std::map<std::string, Finger> _fingers;
    engine::Input::PointerId _nextPointer = 1'000'000;  ///< clear of a real window's pointers
};

}  // namespace playtest
