#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/System.h"
#include "engine/ui/Control.h"
#include "engine/ui/Input.h"

namespace engine {

/// The work behind the functions of Input.h: follows each pointer from press to release.
class InputRouter : public System {
public:
    using Event = std::function<void(InputRouter&)>;

    void Queue(Event event) { _queue.push_back(std::move(event)); }
    void DropQueue() { _queue.clear(); }

    void PointerDown(Input::PointerId id, Vec2 point);
    void PointerMove(Input::PointerId id, Vec2 point);
    void KeyDown(Input::PointerId id, Key key);
    void PointerUp(Input::PointerId id);
    void TurnWheel(Vec2 point, float notches);
    void ReleaseAll();
    /// Takes every pointer off `control`, without a click.
    void LetGoOf(Control& control);

    std::vector<Input::Touch> Touches() const;
    bool IsHeld(Key key) const;
    float Wheel() const { return _wheel; }
    bool KeysInUse() const { return _keysInUse; }

private:
    struct Pointer {
        Key key = Key::None;  ///< None for a finger or the mouse
        Vec2 start{0};
        Input::Touch touch;
        bool onScene = false;  ///< it came down on no widget
        Ref<Control> held;
        Ref<Object> landedOn;  ///< until a scroll view around that takes over
    };

    void Run(Phase phase) override;
    static void Hold(Pointer& pointer, Ref<Control> control);
    static void LetGo(Pointer& pointer);
    static void OfferToScrollView(Pointer& pointer);
    static void RouteKey(Pointer& pointer, bool holdButtonsOnly);

    std::vector<Event> _queue;
    std::map<Input::PointerId, Pointer> _pointers;
    float _wheel = 0;
    bool _keysInUse = false;
};

}  // namespace engine
