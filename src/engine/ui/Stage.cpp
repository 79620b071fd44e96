/*
 * Turns the active canvases and indicators into draw batches, once for the world and once for the
 * screen. Both passes flatten a tree of objects into a list of placed entries and paint it in
 * order, so that what comes later lies on top. A world canvas is first painted flat into a list of
 * its own, whose vertices are then carried into the world. The screen's list also serves pointers,
 * which therefore meet the canvases in the order in which they are painted.
 */
#include "engine/ui/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TargetIndicator.h"

namespace engine {
namespace {

constexpr float FarthestWorldCanvas = 150;  ///< metres

void PaintAll(const std::vector<Placed>& placed, Brush& brush) {
    for (const Placed& each : placed) {
        // A clip that leaves nothing of the object's bounds saves painting it; an object without a
        // clip is painted wherever it lies.
        if (each.frame.clip && each.frame.clip->Within(each.frame.Bounds()).IsEmpty()) continue;
        ForEachWidget(*each.object,
                      [&](Widget& widget) { Guard(&widget, "Paint", [&] { widget.Paint(brush, each.frame); }); });
    }
}

/// About as many pixels as a unit covers on the screen, in powers of two so that rasters are seldom made anew.
float PixelsPerUnit(const WorldCanvas& canvas, const View& view, float depth) {
    const float metresPerUnit = canvas._metresPerUnit * std::abs(canvas.Owner().WorldScale().y);
    // Needs a depth above zero, which PaintInWorld sees to. With 0.01 metres to the unit, a screen
    // 1080 high, a half extent of 0.5 and a depth of 5, this gives 2.16, which the next step
    // rounds up to 4.
    const float seen = metresPerUnit * static_cast<float>(Screen::Size().y) / (2 * view.HalfExtent().y * depth);
    return std::exp2(std::ceil(std::log2(std::clamp(seen, 0.25f, 4.f))));
}

void PaintWorldCanvas(WorldCanvas& canvas, DrawList& list, const View& view, float pixelsPerUnit) {
    Object& root = canvas.Owner();
    // Centred on zero, so that the object's position is the middle of the canvas and the turn
    // below goes around it.
    Frame frame{.box = {canvas._size / -2.f, canvas._size / 2.f}};
    ForEachWidget(root, [&frame](Widget& widget) { widget.Affect(frame); });
    std::vector<Placed> placed;
    PlaceTree(root, frame, Purpose::Painting, placed);

    DrawList flat;
    Brush brush(flat, pixelsPerUnit);
    PaintAll(placed, brush);

    const Pose pose{root.Position(), canvas._facesCamera ? view.pose.rotation : root.Rotation()};
    const Vec3 metresPerPixel = root.WorldScale() * canvas._metresPerUnit / pixelsPerUnit;
    for (DrawList::Batch& batch : flat.batches) {
        for (DrawList::Vertex& vertex : batch.vertices) vertex.position = pose * (vertex.position * metresPerPixel);
        // The clip was taken on the flat canvas and means nothing once the vertices stand in the
        // world.
        batch.clip.reset();
        list.batches.push_back(std::move(batch));
    }
}

}  // namespace

std::vector<Placed> Stage::PlaceScreen(Purpose purpose) {
    std::vector<Canvas*> shown;
    canvases.ForEach([&shown](Canvas& canvas) {
        if (canvas.IsActiveAndEnabled()) shown.push_back(&canvas);
    });
    // The sort is not stable, so the id settles equal orders; without it such canvases could
    // change places from one call to the next.
    std::ranges::sort(shown, {}, [](const Canvas* canvas) { return std::pair(canvas->_order, canvas->InstanceId()); });

    std::vector<Placed> placed;
    for (Canvas* canvas : shown) PlaceTree(canvas->Owner(), FrameOf(canvas->Owner(), purpose), purpose, placed);
    return placed;
}

void Stage::PaintInWorld(DrawList& list, const View& view) {
    std::vector<std::pair<float, WorldCanvas*>> byDepth;
    worldCanvases.ForEach([&](WorldCanvas& canvas) {
        if (!canvas.IsActiveAndEnabled()) return;
        const float depth = view.WorldToViewport(canvas.Owner().Position()).z;
        if (depth > 0 && depth < FarthestWorldCanvas) byDepth.emplace_back(depth, &canvas);
    });
    // Farthest first, so that nearer canvases are painted over those behind them.
    std::ranges::stable_sort(byDepth, std::greater(), [](const auto& entry) { return entry.first; });
    for (const auto& [depth, canvas] : byDepth)
        PaintWorldCanvas(*canvas, list, view, PixelsPerUnit(*canvas, view, depth));
}

void Stage::PaintScreen(DrawList& list) {
    GetSystem<Atlas>().Tidy();
    Brush brush(list, Canvas::PixelsPerUnit());
    indicators.ForEach([&brush](TargetIndicator& indicator) {
        if (indicator.IsActiveAndEnabled()) Guard(&indicator, "Paint", [&] { indicator.Paint(brush); });
    });
    PaintAll(PlaceScreen(Purpose::Painting), brush);
}

}  // namespace engine
