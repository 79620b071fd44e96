#include "engine/ui/ScrollView.h"

#include <cmath>
#include <utility>

#include "engine/scene/Time.h"
#include "engine/ui/Brush.h"

namespace engine {
namespace {

constexpr float GlideLag = 0.35f;    ///< seconds in which a glide loses 63 % of its speed
constexpr float ReturnLag = 0.07f;   ///< the same for a gap at either end
constexpr float SpeedLag = 0.04f;    ///< over which the speed of a drag is averaged
constexpr float Resistance = 0.35f;  ///< the share of a drag that counts beyond an end
constexpr float StillSpeed = 4;      ///< canvas units a second
constexpr float BarThickness = 3;

}  // namespace

void ScrollView::CentreOn(Object& object) {
    const Frame view = FrameOf(Owner());
    if (view.Bounds().IsEmpty()) return;
    Move(glm::dot(view.box.Centre() - view.ToLocal(FrameOf(object).Bounds().Centre()), Direction()));
    Move(Overshoot());
    _speed = 0;
}

void ScrollView::Fling(float distance) {
    _speed += distance / GlideLag;
}

void ScrollView::Affect(Frame& frame) {
    frame.ClipToBounds();
}

void ScrollView::Paint(Brush& brush, const Frame& frame) {
    if (!_content || _barColor.a <= 0) return;
    const int axis = _vertical;
    const Box content = BoxIn(*_content, frame.box);
    if (content.Size()[axis] <= frame.box.Size()[axis] + 1) return;

    Box track = frame.box;
    if (_vertical) {
        track.min.x = track.max.x - BarThickness;
    } else {
        track.max.y = track.min.y + BarThickness;
    }
    const auto along = [&](Vec2 edge) {
        return Lerp(track.min[axis], track.max[axis], InverseLerp(content.min[axis], content.max[axis], edge[axis]));
    };
    Box bar = track;
    bar.min[axis] = along(frame.box.min);
    bar.max[axis] = along(frame.box.max);
    brush.Quad(frame, track, {}, frame.Shade(_barColor.WithAlpha(_barColor.a / 5)));
    brush.Quad(frame, bar, {}, frame.Shade(_barColor));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    const float dragged = std::exchange(_dragged, 0);
    if (!_content || seconds <= 0) return;
    if (IsHeld()) {
        _speed = Lerp(_speed, dragged / seconds, SmoothingShare(SpeedLag, seconds));
        return;
    }

    Move(_speed * seconds);
    const float overshoot = Overshoot();
    Move(std::abs(overshoot) < 0.5f ? overshoot : overshoot * SmoothingShare(ReturnLag, seconds));
    _speed *= 1 - SmoothingShare(overshoot == 0 ? GlideLag : SpeedLag, seconds);
    if (std::abs(_speed) < StillSpeed) _speed = 0;
}

void ScrollView::OnPointerDown(Vec2 /*point*/) {
    _speed = 0;
}

void ScrollView::OnPointerMove(Vec2 /*point*/, Vec2 delta) {
    if (!_content) return;
    const float distance = glm::dot(delta, Direction());
    _dragged += distance;
    Move(distance * Overshoot() < 0 ? distance * Resistance : distance);
}

void ScrollView::Move(float distance) {
    if (distance != 0) _content->SetLocalPosition(_content->LocalPosition() + Vec3(Direction() * distance, 0));
}

float ScrollView::Overshoot() const {
    const Box view = FrameOf(Owner()).box;
    const Box content = BoxIn(*_content, view);
    const Vec2 lowest = view.max - content.max;
    const Vec2 highest = view.min - content.min;
    // Content that is shorter than the view rests at the top, or at the left.
    return _vertical ? std::max(lowest.y, std::min(highest.y, 0.f)) : std::min(highest.x, std::max(lowest.x, 0.f));
}

}  // namespace engine
