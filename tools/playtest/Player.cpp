/*
 * Operates the game's interface as a finger or key would, while simulated time advances through
 * the step function. A button is named by the end of its object path; Locate looks it up among the
 * offered controls and says whether it can be pressed now or needs scrolling first. Taps, drags
 * and key presses run frames themselves, whereas Hold and ReleaseAll only queue input and leave
 * the stepping to the caller. Each press takes a new pointer id, and held buttons keep theirs in a
 * map.
 */
#include "playtest/Player.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Targeting.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int MostSwipes = 60;

// Consumes the path from its end while climbing the parents. The object itself must match the last
// name, but parents in between may be left out: "Map/1_0" fits a 1_0 inside a Content inside Map.
bool Matches(const Object& object, std::string_view path) {
    const auto takeStep = [&path](const Object& candidate) {
        if (path == candidate.Name()) {
            path = {};
        } else if (path.ends_with("/" + candidate.Name())) {
            path.remove_suffix(candidate.Name().size() + 1);
        } else {
            return false;
        }
        return true;
    };
    if (!takeStep(object)) return false;
    for (Ref<Object> above = object.Parent(); above && !path.empty(); above = above->Parent()) takeStep(*above);
    return path.empty();
}

Ref<ScrollView> ViewAround(Control& control) {
    const Ref<Object> parent = control.Owner().Parent();
    return parent ? parent->GetInParents<ScrollView>() : nullptr;
}

}  // namespace

void Player::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

// The condition is tested before the deadline, so one that holds already takes no frame and one
// fulfilled by the last frame still counts. Unscaled time keeps running when the game's time is
// slowed or stopped.
bool Player::WaitUntil(const std::function<bool()>& done, float seconds) {
    // Without this margin, frame times that add up to just under the end would cost one more
    // frame.
    constexpr double Rounding = 1e-4;
    const double end = Time::UnscaledNow() + seconds - Rounding;
    while (!done()) {
        if (Time::UnscaledNow() >= end) return false;
        _step();
    }
    return true;
}

bool Player::WaitFor(std::string_view button, float seconds) {
    return WaitUntil([button] { return CanPress(button); }, seconds);
}

Ref<Control> Player::Find(std::string_view button) {
    return Locate(button).control;
}

Player::Reach Player::Locate(std::string_view button) {
    const Targeting targeting;
    for (const Ref<Control>& control : targeting.Offered()) {
        if (!Matches(control->Owner(), button)) continue;
        // A match that can be neither pressed nor scrolled to is passed over, so a later control
        // of the same name can still be found.
        if (const std::optional<Vec2> point = targeting.PressPoint(*control)) return {control, point};
        if (Inspection::CanBeScrolledTo(*control)) return {control, std::nullopt};
    }
    return {};
}

bool Player::Sees(std::string_view text) {
    return std::ranges::any_of(Inspection::ShownTexts(),
                               [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<std::string> Player::Buttons() {
    std::vector<std::string> paths;
    for (const Ref<Control>& control : Inspection::ReachableControls()) paths.push_back(control->Owner().Path());
    return paths;
}

void Player::Tap(std::string_view button, float patience) {
    if (!WaitFor(button, patience))
        Fail("no button \"{}\" is in reach; there are: {}", button, fmt::join(Buttons(), ", "));
    Tap(*Find(button));
}

void Player::Tap(Control& control) {
    const Ref<Control> target = control;
    ScrollTo(control);
    // Asked for only now, because scrolling has moved the control.
    const std::optional<Vec2> point = Inspection::PressPoint(*target);
    if (!point) Fail("{} cannot be pressed", target->Owner().Path());
    TapAt(*point);
}

void Player::ScrollTo(Control& control) {
    const Ref<Control> target = control;
    const Ref<ScrollView> view = ViewAround(control);
    for (int swipe = 0; swipe < MostSwipes && Inspection::CanBeScrolledTo(*target); ++swipe) {
        const Box window = ScreenBox(view->Owner());
        // A swipe starts at the centre and covers at most 0.4 of the view, so the finger stays
        // inside it. In a view 500 high that is 200; farther targets take several swipes, with the
        // places measured anew each time.
        const Vec2 reach = window.Size() * view->Direction() * 0.4f;
        const Vec2 way = glm::clamp(window.Centre() - ScreenBox(target->Owner()).Centre(), -reach, reach);
        Drag(window.Centre(), window.Centre() + way);
    }
}

void Player::TapAt(Vec2 point) {
    const Input::PointerId finger = _nextPointer++;
    Input::PointerDown(finger, point);
    // A frame between press and release lets the interface see them as separate events.
    _step();
    Input::PointerUp(finger);
    _step();
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    const Input::PointerId finger = _nextPointer++;
    Input::PointerDown(finger, from);
    const double start = Time::UnscaledNow();
    for (float share = 0; share < 1;) {
        _step();
        share = static_cast<float>(Time::UnscaledNow() - start) / seconds;
        Input::PointerMove(finger, Lerp(from, to, share));
    }
    // The finger rests before it is lifted, so that nothing glides on.
    constexpr float Rest = 0.3f;
    Wait(Rest);
    Input::PointerUp(finger);
    _step();
}

void Player::Slide(std::string_view slider, float share) {
    const Ref<Control> control = Find(slider);
    if (!control) Fail("no slider \"{}\" is in reach", slider);
    ScrollTo(*control);
    // Shrinking the box by one on each side keeps shares of 0 and 1 inside the slider's edge.
    TapAt(ScreenBox(control->Owner()).Grown(Vec2(-1)).At({share, 0.5f}));
}

void Player::Press(Key key) {
    const Input::PointerId finger = _nextPointer++;
    Input::KeyDown(finger, key);
    _step();
    // The key was pressed under this pointer id, so lifting the pointer releases it.
    Input::PointerUp(finger);
    _step();
}

// Can be called every frame: a button still held is left alone, and one that lost its finger is
// pressed again. Returns whether the button is held afterwards, thus false after a release, or if
// it is out of reach or must be scrolled to first.
bool Player::Hold(const std::string& button, bool down) {
    if (const auto found = _fingers.find(button); found != _fingers.end()) {
        const Finger& finger = found->second;
        // A press made in this same frame counts as held, as the control may not have handled it
        // yet.
        const bool holds = finger.downSince == Time::FrameCount() || (finger.control && finger.control->IsHeld());
        if (down && holds) return true;
        Input::PointerUp(finger.id);
        _fingers.erase(found);
    }
    const auto [control, point] = down ? Locate(button) : Reach{};
    if (!point) return false;
    // Stores the id that the next line presses with and then advances.
    _fingers[button] = {_nextPointer, control, Time::FrameCount()};
    Input::PointerDown(_nextPointer++, *point);
    return true;
}

void Player::ReleaseAll() {
    for (const auto& [button, finger] : _fingers) Input::PointerUp(finger.id);
    _fingers.clear();
}

}  // namespace playtest
