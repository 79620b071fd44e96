#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Shows part of a larger child, which a drag or the wheel moves by its local position. That position may also be
/// written from outside; wherever it leaves a gap, the content glides back.
class ScrollView : public Control {
public:
    Ref<Object> _content;
    bool _vertical = false;
    Color _barColor = Transparent;  ///< of the thin mark that shows which part is in view

    /// Moves the content at once, so that `object` is as near to the middle as it can be.
    void CentreOn(Object& object);
    /// The unit vector along which the content moves.
    Vec2 Direction() const { return _vertical ? Vec2(0, 1) : Vec2(1, 0); }
    /// Sends the content gliding by about `distance` canvas units.
    void Fling(float distance);

    void Affect(Frame& frame) override;
    void Restyle(Frame& /*frame*/) override {}
    void Paint(Brush& brush, const Frame& frame) override;

private:
    void LateUpdate() override;
    void OnPointerDown(Vec2 point) override;
    void OnPointerMove(Vec2 point, Vec2 delta) override;

    void Move(float distance);
    /// How far the content has to move to leave no gap.
    float Overshoot() const;

    float _speed = 0;    ///< canvas units a second
    float _dragged = 0;  ///< during this frame
};

}  // namespace engine
