/*
 * Records where the object has been and draws a camera-facing ribbon through those points.
 * LateUpdate drops old points and adds the current place; Submit turns what is left into triangles
 * for the queue's view. Both measure age by the same clock, so the ribbon goes on fading while the
 * object rests.
 */
#include "engine/render/Trail.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

void Trail::LateUpdate() {
    constexpr float ShortestStep = 0.05f;  // metres
    const double now = Time::Now();
    // One expired point stays, so that the tail fades to nothing instead of losing a whole segment at a time.
    const auto firstFresh =
        std::ranges::find_if(_points, [&](const Point& point) { return point.time > now - _options.time; });
    // Without an expired point there is nothing to erase, and `firstFresh - 1` would lie before
    // the start. If all have expired, the newest of them stays.
    if (firstFresh != _points.begin()) _points.erase(_points.begin(), firstFresh - 1);

    const Vec3 position = Owner().Position();
    if (_points.empty() || glm::distance(_points.back().position, position) > ShortestStep) {
        _points.push_back({position, now});
    }
}

void Trail::Submit(RenderQueue& queue) {
    // A lone point has no direction, and the age below is divided by the time.
    if (_points.size() < 2 || _options.time <= 0) return;
    const auto addEdge = [&](size_t index, float side) {
        const Point& point = _points[index];
        const Vec3 along =
            _points[std::min(index + 1, _points.size() - 1)].position - _points[index == 0 ? 0 : index - 1].position;
        // At right angles to both the path and the line of sight, so the ribbon turns its flat
        // side to the camera.
        const Vec3 across = Normalized(glm::cross(along, point.position - queue.view.pose.position));
        // 0 when new, 1 on expiry: with a time of 0.4, a point 0.1 s old has age 0.25.
        const float age = static_cast<float>(Time::Now() - point.time) / _options.time;
        queue.AddSpriteVertex(point.position + across * (side * Lerp(_options.width, _options.endWidth, age) / 2),
                              {0, side}, Lerp(_options.color, _options.endColor, age));
    };

    queue.BeginSprites(ParticleLook::Spark, _options.glow, _points.back().position);
    // Two triangles for each segment, sharing the diagonal from the -1 side of its older point to
    // the +1 side of its newer one.
    for (size_t i = 1; i < _points.size(); ++i) {
        for (const float side : {-1.f, 1.f}) {
            addEdge(i - 1, side);
            addEdge(i, side);
            addEdge(side < 0 ? i : i - 1, -side);
        }
    }
}

Trail& AddTrail(Object& object, const TrailOptions& options) {
    return object.Add<Trail>(options);
}

}  // namespace engine
