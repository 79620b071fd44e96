#pragma once

#include "engine/ui/Key.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that pointers can hold. It looks pressed while held, and dim while it is not interactable.
/// Every press is followed by exactly one release, also when the control is hidden or the window loses focus.
class Control : public Widget {
public:
    bool _interactable = true;
    Key _key = Key::None;  ///< presses this too, unless something covers it or a higher control has the same key

    Signal<> _onPress;    ///< the first pointer came down
    Signal<> _onRelease;  ///< the last pointer let go

    bool IsHeld() const { return _holders > 0; }
    /// Such a control also takes up a key that was already down when it appeared.
    bool IsHoldButton() const { return !_onRelease.IsEmpty(); }

    void Restyle(Frame& frame) override;
    bool StopsPointers() const override { return true; }

private:
    friend class InputRouter;

    // Points are in canvas units on the screen.
    virtual void OnPointerDown(Vec2 /*point*/) {}
    virtual void OnPointerMove(Vec2 /*point*/, Vec2 /*delta*/) {}
    /// The last pointer was lifted while over this.
    virtual void OnClick() {}
    /// Whether a scroll view around this may take over a pointer that starts to drag.
    virtual bool YieldsToScrolling() const { return true; }

    void OnDisable() final;

    int _holders = 0;
};

}  // namespace engine
