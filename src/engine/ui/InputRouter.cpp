/*
 * Turns queued input events into presses, drags, clicks and scrolling. A pointer stays in
 * `_pointers` from its press to its lift and holds at most one control at a time. Hold and LetGo
 * keep the control's `_holders` in step with that, so fingers and keys can share a control.
 * Targeting is built anew for each decision, because handlers may change what is shown.
 */
#include "engine/ui/InputRouter.h"

#include <cmath>
#include <utility>

#include "engine/scene/Guard.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Targeting.h"

namespace engine {
namespace {

constexpr float DragThreshold = 12;  ///< canvas units
constexpr float WheelStep = 120;     ///< canvas units a notch

}  // namespace

void InputRouter::Run(Phase phase) {
    if (phase != Phase::Input) return;
    // The wheel and the deltas are sums over one frame, so they are cleared before the events add
    // to them and can be read until the next input phase.
    _wheel = 0;
    for (auto& [id, pointer] : _pointers) {
        pointer.touch.delta = Vec2(0);
        if (pointer.held && !pointer.held->_interactable) LetGo(pointer);
        // A throttle key that is already down at "go" has to work without being pressed again.
        if (pointer.key != Key::None && !pointer.held) RouteKey(pointer, true);
    }
    // The queue is swapped out first: an event queued by a handler waits for the next run and does
    // not disturb this loop.
    for (const Event& event : std::exchange(_queue, {})) event(*this);
}

// Does not let go of an earlier control; callers do that first, or its count would stay too high.
void InputRouter::Hold(Pointer& pointer, Ref<Control> control) {
    pointer.held = control;
    if (!control) return;
    Guard(control.Get(), "press", [&] {
        if (control->_holders++ == 0) control->_onPress();
        // The press handler may have taken the pointer off through LetGoOf, so `held` is checked
        // again.
        if (pointer.held && pointer.key == Key::None) control->OnPointerDown(pointer.touch.position);
    });
}

void InputRouter::LetGo(Pointer& pointer) {
    // Cleared before the release handler runs, so a call back into LetGoOf cannot count this
    // pointer down twice. With two holders, only the second release reaches the handler.
    const Ref<Control> control = std::exchange(pointer.held, nullptr);
    if (control && --control->_holders == 0) Guard(control.Get(), "release", control->_onRelease);
}

void InputRouter::PointerDown(Input::PointerId id, Vec2 point) {
    _keysInUse = false;
    Pointer& pointer = _pointers[id];
    // A repeated press without a lift must give up its old control before the pointer is
    // overwritten below.
    LetGo(pointer);
    const Targeting targeting;
    const Placed* hit = targeting.At(point);
    pointer = {.start = point, .touch = {point}, .onScene = !hit, .landedOn = hit ? hit->object : nullptr};
    Hold(pointer, targeting.ControlAt(point));
}

void InputRouter::PointerMove(Input::PointerId id, Vec2 point) {
    const auto found = _pointers.find(id);
    if (found == _pointers.end()) return;
    Pointer& pointer = found->second;
    const Vec2 delta = point - std::exchange(pointer.touch.position, point);
    pointer.touch.delta += delta;
    // Offered before the drag is reported, so the move that crosses the threshold already goes to
    // the scroll view.
    OfferToScrollView(pointer);
    if (pointer.held) Guard(pointer.held.Get(), "drag", [&] { pointer.held->OnPointerMove(point, delta); });
}

void InputRouter::OfferToScrollView(Pointer& pointer) {
    if (!pointer.landedOn || (pointer.held && !pointer.held->YieldsToScrolling())) return;
    const Ref<ScrollView> view = pointer.landedOn->GetInParents<ScrollView>();
    if (!view || !view->IsActiveAndEnabled() || pointer.held == view.Get()) return;
    // Measured from where the pointer came down, so small moves add up: 5, 5 and 2 along the
    // view's direction reach the threshold of 12.
    if (std::abs(glm::dot(pointer.touch.position - pointer.start, view->Direction())) < DragThreshold) return;
    pointer.landedOn = nullptr;
    // Once the view is held instead, lifting the finger no longer clicks the first control.
    LetGo(pointer);
    Hold(pointer, view);
}

void InputRouter::KeyDown(Input::PointerId id, Key key) {
    _keysInUse = true;
    if (key == Key::None || _pointers.contains(id)) return;
    // Stored even if no control takes the key, so that IsHeld sees it and Run can offer it again.
    // Repeats of a key already down are dropped above.
    RouteKey(_pointers[id] = {.key = key}, false);
}

void InputRouter::RouteKey(Pointer& pointer, bool holdButtonsOnly) {
    const Targeting targeting;
    for (const Ref<Control>& control : targeting.Offered()) {
        if (control->_key != pointer.key || !targeting.PressPoint(*control)) continue;
        if (!holdButtonsOnly || control->IsHoldButton()) Hold(pointer, control);
        // The first match ends the search even if it is not a hold button, so the key does not
        // fall through to a control further down.
        return;
    }
}

void InputRouter::PointerUp(Input::PointerId id) {
    // Taken out of the map before any handler runs, so IsHeld no longer counts this pointer during
    // the release and the click.
    auto lifted = _pointers.extract(id);
    if (!lifted) return;
    Pointer& pointer = lifted.mapped();
    const Ref<Control> control = pointer.held;
    LetGo(pointer);
    // While another pointer still holds the control there is no click; the last one to lift
    // decides.
    if (!control || control->IsHeld()) return;

    // Built after the release handler, which may have hidden or covered the control. A finger must
    // lift over the control, while a key only needs it to be pressable somewhere.
    const Targeting targeting;
    const bool isOver = pointer.key == Key::None ? targeting.ControlAt(pointer.touch.position) == control
                                                 : targeting.PressPoint(*control).has_value();
    if (isOver) Guard(control.Get(), "click", [&] { control->OnClick(); });
}

void InputRouter::TurnWheel(Vec2 point, float notches) {
    const Targeting targeting;
    const Placed* hit = targeting.At(point);
    if (!hit) {
        _wheel += notches;
    } else if (const Ref<ScrollView> view = hit->object->GetInParents<ScrollView>()) {
        view->Fling(notches * (view->_vertical ? -WheelStep : WheelStep));
    }
}

void InputRouter::ReleaseAll() {
    for (auto& [id, pointer] : _pointers) LetGo(pointer);
    _pointers.clear();
}

// The pointers stay down without a control, so their lift does not click, and a key may still be
// routed to a hold button by the next Run.
void InputRouter::LetGoOf(Control& control) {
    for (auto& [id, pointer] : _pointers) {
        if (pointer.held == &control) LetGo(pointer);
    }
}

bool InputRouter::IsHeld(Key key) const {
    return std::ranges::any_of(_pointers, [key](const auto& entry) { return entry.second.key == key; });
}

std::vector<Input::Touch> InputRouter::Touches() const {
    std::vector<Input::Touch> touches;
    for (const auto& [id, pointer] : _pointers) {
        if (pointer.onScene) touches.push_back(pointer.touch);
    }
    return touches;
}

}  // namespace engine
