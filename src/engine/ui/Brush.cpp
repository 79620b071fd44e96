#include "engine/ui/Brush.h"

#include <cmath>

namespace engine {

float Brush::Resolution(const Frame& frame) const {
    const float magnification = frame.Magnification();
    return _pixelsPerUnit * (magnification > 1.4f ? 2 : magnification < 0.55f ? 0.5f : 1);
}

Vec2 Brush::Snap(const Frame& frame, Vec2 local) const {
    if (frame.axes != glm::mat2(1)) return local;
    // Halves always go the same way, so that a box keeps its size wherever it lies.
    constexpr float Half = 0.501f;
    return glm::floor((frame.origin + local) * _pixelsPerUnit + Half) / _pixelsPerUnit - frame.origin;
}

void Brush::Polygon(const Frame& frame, const TexturePtr& texture, std::initializer_list<Corner> corners) {
    std::optional<Vec4> clip;
    if (frame.clip) clip = glm::round(Vec4(frame.clip->min, frame.clip->max) * _pixelsPerUnit);
    DrawList::Batch& batch = BatchFor(texture, clip);

    // Plain colour drawn in a batch of pictures comes from the picture's white.
    const std::optional<Vec2> plainUv = texture ? std::nullopt : batch.texture ? batch.texture->plainUv : std::nullopt;
    const Corner* first = corners.begin();
    for (const Corner* next = first + 2; next < corners.end(); ++next) {
        for (const Corner* corner : {first, next - 1, next}) {
            const Vec2 pixel = frame.ToCanvas(corner->local) * _pixelsPerUnit;
            batch.vertices.push_back({Vec3(pixel, 0), plainUv.value_or(corner->uv), corner->color});
        }
    }
}

DrawList::Batch& Brush::BatchFor(const TexturePtr& texture, const std::optional<Vec4>& clip) {
    auto& batches = _list.batches;
    DrawList::Batch* last = batches.empty() || batches.back().clip != clip ? nullptr : &batches.back();
    if (last && last->texture == texture) return *last;
    // Each batch is a draw call, and a costly one on a software rasteriser: plain colour joins a picture with a white.
    if (last && !texture && last->texture && last->texture->plainUv) return *last;
    if (last && !last->texture && texture && texture->plainUv) {
        last->texture = texture;
        for (DrawList::Vertex& vertex : last->vertices) vertex.uv = *texture->plainUv;
        return *last;
    }
    return batches.emplace_back(DrawList::Batch{texture, clip});
}

void Brush::Quad(const Frame& frame, const Box& box, const Region& region, Color color) {
    if (box.IsEmpty() || color.a <= 0) return;
    Polygon(frame, region.texture,
            {{box.At({0, 1}), color, region.topLeft},
             {box.max, color, {region.bottomRight.x, region.topLeft.y}},
             {box.At({1, 0}), color, region.bottomRight},
             {box.min, color, {region.topLeft.x, region.bottomRight.y}}});
}

}  // namespace engine
