/*
 * Lays a track element as a side view in x and y, from its entry at the origin along +x. Road,
 * Flat and Gap start at the cursor and leave it at their far end, so the order of the calls is the
 * layout. Finish has to come last, as it moves the exit to wherever the cursor then is.
 */
#include "content/templates/track/ElementBuilder.h"

#include <fmt/format.h>

#include <cmath>

#include "content/levels/Volumes.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "game/core/Tags.h"

namespace content::track {
using namespace engine;

namespace {

constexpr float Sampling = 0.5f;  ///< metres between the points of a profile
constexpr float Footing = 7;      ///< metres that an element's sides reach below its lowest point

}  // namespace

ElementBuilder::ElementBuilder(Object& root, std::string name) : _root(root), _name(std::move(name)) {
    // Finish finds the exit as child 1, so the root must come without children and this order must
    // stay.
    root.CreateChild("Entry");
    root.CreateChild("Exit");
}

void ElementBuilder::Road(float length, const Profile& profile, const Look& look, Vec2 depths) {
    std::vector<Vec2> top;
    // Rounded up, so points are at most 0.5 m apart: 3.2 m gives 7 steps of about 0.46 m. At least
    // one step keeps a length of 0 from dividing by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / Sampling)));
    for (int i = 0; i <= steps; ++i) {
        const float x = length * static_cast<float>(i) / static_cast<float>(steps);
        top.push_back(_cursor + Vec2(x, profile(x)));
    }
    AddSolid(top, look, depths);
    // Whatever follows starts at the height where the profile ends.
    _cursor = top.back();
}

void ElementBuilder::Flat(float length, const Look& look) {
    Road(
        length, [](float) { return 0.f; }, look);
}

void ElementBuilder::Gap(float length, float rise) {
    // Measured from the lower edge: from height 0, a rise of -2 puts the floor at -11, a rise of 3
    // at -9.
    const float floor = _cursor.y + std::min(rise, 0.f) - PitDepth;
    Object& pit = _root.CreateChild("Pit", {_cursor.x + length / 2, floor, 0});
    pit.CreateChild("Bottom").Add<BoxCollider>(Vec3(length + 4, 2, 30), ColliderOptions{.center = -AxisY});
    // The kill zone ends 2 m below the lower edge, so that passing just under the edge does not
    // yet count.
    const float height = PitDepth - 2;
    AddVolume(pit, {length, height, 30}, {0, height / 2, 0}).SetTag(KQ::tags::KillZone);
    _cursor += Vec2(length, rise);
}

Object& ElementBuilder::Here(std::string name) {
    return _root.CreateChild(std::move(name), {_cursor, 0});
}

void ElementBuilder::Finish() {
    _root.Child(1).SetLocalPosition({_cursor, 0});
}

void ElementBuilder::AddSolid(const std::vector<Vec2>& top, const Look& look, Vec2 depths, float thickness) {
    // The key holds the name and part number but not the shape, so builders with the same name
    // must lay the same parts in the same order.
    const std::string key = fmt::format("Track/{} {}", _name, _parts++);
    const MeshPtr mesh = Resources<const Mesh>::Share(key, [&] {
        float lowest = top.front().y;
        for (const Vec2& point : top) lowest = std::min(lowest, point.y);
        Outline outline = top;
        if (thickness > 0) {
            // Back from the last point to the first, to close the outline; the test before the
            // decrement keeps the unsigned index from wrapping.
            for (size_t i = top.size(); i-- > 0;) outline.push_back(top[i] - Vec2(0, thickness));
        } else {
            outline.push_back({top.back().x, lowest - Footing});
            outline.push_back({top.front().x, lowest - Footing});
        }
        MeshBuilder builder;
        // Extruded between the two depths around their mean. Faces up to about 72 degrees steep
        // have a normal above 0.3 and get the top colour.
        builder
            .Extrude({.at = {0, 0, (depths.x + depths.y) / 2},
                      .outline = outline,
                      .depth = depths.y - depths.x,
                      .material = look.side})
            .Paint(look.top, [](Vec3, Vec3 normal) { return normal.y > 0.3f; })
            .Mottle(0.06f);
        return builder.BuildShaded();
    });
    Object& solid = _root.CreateChild("Road");
    AddMesh(solid, mesh);
    AddGround(solid, mesh);
}

}  // namespace content::track
