/*
 * Gives the enemies and vehicles their common meshes, materials and wheels. All of them go through
 * Resources under a key that starts with "Enemies/", so the name alone decides which mesh or
 * material a caller gets. A name must therefore spell out every value that its builder captures.
 * WheelPart does this with radius and width, and returns a part that rolls.
 */
#include "content/models/enemies/Machine.h"

#include "engine/scene/Resources.h"

namespace content {
using namespace engine;
using namespace livery;
namespace {

MaterialPtr Shared(const std::string& name, const Material& material) {
    return Resources<Material>::Share("Enemies/" + name, [material] { return MakeMaterial(material); });
}

}  // namespace

MeshPtr MachineMesh(const std::string& name, const std::function<void(MeshBuilder&)>& build) {
    return Resources<const Mesh>::Share("Enemies/" + name, [build] {
        MeshBuilder mesh;
        build(mesh);
        return mesh.Build();
    });
}

MaterialPtr MachinePaint() {
    return Shared("Paint", {.gloss = 0.35f, .rim = 0.35f});
}

MaterialPtr BurntPaint() {
    return Shared("Burnt", {.color = Rgb(0xa09088)});
}

MaterialPtr BeamLight() {
    return Shared("Beam", {.shading = Shading::Unlit, .blend = Blend::Transparent, .twoSided = true, .fog = 0.3f});
}

MachinePart WheelPart(Vec3 at, float radius, float width) {
    const MeshPtr wheel = MachineMesh(fmt::format("Wheel {} {}", radius, width), [=](MeshBuilder& mesh) {
        const float side = width / 2, rim = 0.62f * radius;
        // Each point pairs a distance from the axle with a place across the tyre. With a radius of
        // 0.36 the rim is at 0.223 and the tread drops to 0.324 at its edges.
        const Outline tyre{{rim, -side},          {0.9f * radius, -side}, {radius, -0.6f * side},
                           {radius, 0.6f * side}, {0.9f * radius, side},  {rim, side}};
        mesh.Lathe({.axis = AxisZ, .profile = tyre, .material = Rubber, .sides = 14});
        mesh.Torus(
                {.at = AxisZ * side, .radius = rim, .thickness = 0.04f, .material = Steel, .sides = 14, .tubeSides = 3})
            .MirrorZ();
        mesh.Extrude({.outline = Star(0.3f * rim, rim, 5), .depth = width + 0.03f, .material = Steel});
    });
    return {.mesh = wheel, .at = at, .wheelRadius = radius};
}

}  // namespace content
