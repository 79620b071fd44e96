/*
 * Converts between corner offsets and the stored size and pivot position; nothing else is kept.
 */
#include "engine/ui/Rect.h"

#include "engine/scene/Object.h"

namespace engine {

Vec2 Rect::OffsetMin() const {
    return Vec2(Owner().LocalPosition()) - _size * _anchor.pivot;
}

Vec2 Rect::OffsetMax() const {
    return OffsetMin() + _size;
}

void Rect::SetOffsetMin(Vec2 offset) {
    SetOffsets(offset, OffsetMax());
}

void Rect::SetOffsetMax(Vec2 offset) {
    SetOffsets(OffsetMin(), offset);
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
    _size = max - min;
    // Uses the new size, so it must follow the line above. Depth is reset to 0.
    Owner().SetLocalPosition(Vec3(min + _size * _anchor.pivot, 0));
}

}  // namespace engine
