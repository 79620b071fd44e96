#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Box.h"

namespace engine {

/// How a rectangle hangs in its parent's. All three are shares: (0, 0) is bottom left, (1, 1) top right.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};    ///< where it differs from `min`, the rectangle stretches with the parent
    Vec2 pivot{0.5f};  ///< the point of the rectangle itself that is positioned, and about which it turns and scales

    /// Pins a point of the rectangle to the same point of the parent.
    static constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}, {x, y}}; }
    constexpr Anchor WithPivot(float x, float y) const { return {min, max, {x, y}}; }
};

/// The rectangle of an object below a Canvas, in canvas units with y up. The object's local position is the offset of
/// the pivot from the anchor, and its local rotation and scale apply about the pivot; its world pose means nothing.
/// An object without a Rect fills its parent.
class Rect final : public Component {
public:
    Anchor _anchor;
    Vec2 _size{0};  ///< along an axis that stretches: what is added to the span between the anchors

    Rect() = default;
    Rect(const Anchor& anchor, Vec2 size) : _anchor(anchor), _size(size) {}

    /// How far the bottom left and the top right corner lie from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    /// Each moves one corner and leaves the other where it is.
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

private:
    void SetOffsets(Vec2 min, Vec2 max);
};

}  // namespace engine
