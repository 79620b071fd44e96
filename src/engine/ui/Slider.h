#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Image;
class Rect;

/// A value chosen along the width of its object. As a mere gauge, put it in a CanvasGroup that lets pointers through.
class Slider : public Control {
public:
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Ref<Image> _fill;   ///< its fill amount follows the value; may be unset
    Ref<Rect> _handle;  ///< its anchor follows the value across its parent, which is the track; may be unset
    Signal<float> _onValueChanged;

    float Value() const { return _value; }
    /// Clamps, and tells the listeners if that is a change.
    void SetValue(float value);

    void Restyle(Frame& frame) override;

private:
    void Awake() override { Show(); }
    void OnPointerDown(Vec2 point) override;
    void OnPointerMove(Vec2 point, Vec2 /*delta*/) override { OnPointerDown(point); }
    bool YieldsToScrolling() const override { return false; }
    void Show();

    float _value = 0;
};

}  // namespace engine
