#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace engine {

/// A source of flat triangles: the interface, or lines for debugging. It is asked at every drawn frame for as long as
/// it exists, in order of creation. Meant as a second base of a System; it must not outlive the world.
class Painter {
public:
    Painter();
    virtual ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    static const std::vector<Painter*>& All();

    // Each appends to `list`.

    /// In metres; hidden by what stands in front.
    virtual void PaintInWorld(DrawList& /*list*/, const View& /*view*/) {}
    /// In metres; over the whole scene, at the screen's full resolution.
    virtual void PaintOverWorld(DrawList& /*list*/, const View& /*view*/) {}
    /// In pixels; over everything else.
    virtual void PaintScreen(DrawList& /*list*/) {}
};

/// Appends a line between two places in the world that looks equally thin at any distance.
void PaintLine(DrawList& list, const View& view, Vec3 from, Vec3 to, Color color);

}  // namespace engine
