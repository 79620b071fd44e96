#pragma once

#include <initializer_list>

#include "engine/render/DrawList.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Frame.h"

namespace engine {

/// Turns what widgets paint, in their own coordinates, into the batches of a DrawList.
class Brush {
public:
    struct Corner {
        Vec2 local;
        Color color;  ///< final: see Frame::Shade
        Vec2 uv{0};
    };

    Brush(DrawList& list, float pixelsPerUnit) : _list(list), _pixelsPerUnit(pixelsPerUnit) {}

    /// Of the canvas.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// The same for an object, in steps so coarse that an animated scale asks for few rasterisations.
    float Resolution(const Frame& frame) const;
    /// The nearest corner of a pixel, or `local` itself while the object is turned or scaled.
    Vec2 Snap(const Frame& frame, Vec2 local) const;
    Box Snap(const Frame& frame, const Box& box) const { return {Snap(frame, box.min), Snap(frame, box.max)}; }

    /// A convex polygon. Without a texture it has the plain colours of its corners.
    void Polygon(const Frame& frame, const TexturePtr& texture, std::initializer_list<Corner> corners);
    void Quad(const Frame& frame, const Box& box, const Region& region, Color color);

private:
    /// The last batch if what is drawn can join it, or a new one.
    DrawList::Batch& BatchFor(const TexturePtr& texture, const std::optional<Vec4>& clip);

    DrawList& _list;
    float _pixelsPerUnit;
};

}  // namespace engine
