/*
 * Keeps a number within a range and shows it as a fill amount and a handle position; a press on
 * the track is turned back into a value the same way.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine {

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    value = glm::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
    const bool changed = value != _value;
    _value = value;
    Show();
    // Listeners run last, when value and picture already agree, and only if rounding and clamping
    // left a different value.
    if (changed) _onValueChanged(value);
}

void Slider::Restyle(Frame& frame) {
    // The track stays where it is under the finger.
    if (!IsHeld()) Control::Restyle(frame);
}

void Slider::OnPointerDown(Vec2 point) {
    const Frame track = FrameOf(_handle ? *_handle->Owner().Parent() : Owner());
    SetValue(Lerp(_min, _max, InverseLerp(track.box.min.x, track.box.max.x, track.ToLocal(point).x)));
}

void Slider::Show() {
    const float share = InverseLerp(_min, _max, _value);
    if (_fill) _fill->_fillAmount = share;
    // Equal anchors keep the handle from stretching while it moves across its parent.
    if (_handle) _handle->_anchor.min.x = _handle->_anchor.max.x = share;
}

}  // namespace engine
