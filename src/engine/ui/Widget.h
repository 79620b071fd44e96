#pragma once

#include "engine/geometry/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Box.h"

namespace engine {

class Brush;
struct Frame;

/// A component that takes part in a canvas. Nothing is laid out ahead of time: the hooks run when the canvas is drawn
/// or a pointer needs a target, so widgets cost nothing in between and their public fields may be written at any time.
class Widget : public Component {
public:
    /// The size the object takes when its anchors offer `size`.
    virtual Vec2 Fit(Vec2 size) { return size; }
    /// Changes what this object and those below it inherit.
    virtual void Affect(Frame& /*frame*/) {}
    /// The same for looks alone: pointers do not see the change.
    virtual void Restyle(Frame& /*frame*/) {}
    virtual void Paint(Brush& /*brush*/, const Frame& /*frame*/) {}
    /// Whether a pointer that lands on the object stops there.
    virtual bool StopsPointers() const { return false; }
};

/// A widget that paints its rectangle.
class Graphic : public Widget {
public:
    Color _color = White;
    bool _blocksPointers = false;

    bool StopsPointers() const override { return _blocksPointers; }
};

/// Fades or switches off its object and everything below. What is wholly faded takes no pointers.
class CanvasGroup : public Widget {
public:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointers = true;  ///< false lets pointers through to what lies behind

    void Affect(Frame& frame) override;
};

/// Cuts everything below its object to the object's upright bounds.
class Mask : public Widget {
public:
    void Affect(Frame& frame) override;
};

/// Shows its object only while the player is using the keyboard.
class KeyHint : public Widget {
public:
    void Restyle(Frame& frame) override;
};

}  // namespace engine
