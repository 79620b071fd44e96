/*
 * Projects the object's position onto the screen by hand and paints one marker there, or on a
 * rectangle inside the screen's edge when the point is out of view. The pulses only animate the
 * size that Paint reads for the marker in view, so they do not alter the one at the edge.
 */
#include "engine/ui/TargetIndicator.h"

#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Stage.h"

namespace engine {

void TargetIndicator::Awake() {
    GetSystem<Stage>().indicators.Add(*this);
}

void TargetIndicator::FireAnimation() {
    Pulse(_vectorStartSize, _vectorEndSize, 0.6f);
}

void TargetIndicator::KilledTargetAnimation() {
    Pulse(_vectorStartSize2, _vectorEndSize2, 0.7f);
}

void TargetIndicator::Pulse(Vec2 from, Vec2 to, float seconds) {
    // Ends a pulse that is still running, so that two tweens do not write the size at once.
    tween::Kill(*this);
    _size = from;
    tween::Field(*this, &TargetIndicator::_size, to, seconds);
}

void TargetIndicator::Paint(Brush& brush) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const View view = camera->GetView();
    const Vec3 seen = view.pose.Inverse() * (Owner().Position() + _offset);
    if (glm::length(seen) > _maxDistance) return;

    // Dividing by the depth without its sign keeps what is behind the camera on its own side.
    const Vec2 half = Canvas::Size() / 2.f;
    Vec2 fromCentre = Vec2(seen) / view.HalfExtent() / std::max(std::abs(seen.z), 0.01f) * half;
    const bool inView = seen.z > 0 && Box{-half, half}.Contains(fromCentre);
    Frame frame;
    if (!inView) {
        const Vec2 way = Normalized(Vec3(fromCentre, 0), -AxisY);
        const Vec2 reach = glm::abs(way) / (half - _edgeMargin);
        // Stretches the direction until it meets the nearer edge. With a half size of 960 by 540
        // and a margin of 56, the way (0.6, 0.8) ends at (363, 484).
        fromCentre = way / std::max(reach.x, reach.y);
        frame.axes = {way, Vec2(-way.y, way.x)};
    }
    frame.origin = half + fromCentre;
    frame.box = Box().Grown((inView ? _size : _offScreenSize) / 2.f);

    _marker._sprite = inView ? _onScreenSprite : _offScreenSprite;
    _marker._color = _color;
    if (!_marker._sprite.empty()) _marker.Paint(brush, frame);
}

}  // namespace engine
