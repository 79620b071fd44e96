/*
 * Sorts quads and bars by their place along x into one mesh per 32 m section, then turns each mesh
 * into a scenery piece of its own. Face does the sorting, and Bar is built from Face. Nothing
 * reaches the scenery until Flush, which gives each piece the materials, shadow setting and
 * visible range that the constructor put into the pattern. Speckle stands apart and only supplies
 * repeatable variation.
 */
#include "content/levels/settings/dressing/Quilt.h"

#include <utility>

#include "engine/scene/Random.h"
#include "engine/scene/Resources.h"

namespace content {
using namespace engine;

namespace {

constexpr float Length = 32;  ///< metres

/// Shared, since the scenery merges by material.
MaterialPtr Shared(const char* name, const Material& material) {
    return Resources<Material>::Share(std::string("Scenery/") + name, [material] { return MakeMaterial(material); });
}

}  // namespace

Quilt::Quilt(Scenery& scenery, float visibleRange, bool castsShadow, Color glow)
    : _pattern{.materials = {nullptr, Shared("Grainy", {.grain = 0.42f}),
                             Shared("Glossy", {.gloss = 0.8f, .grain = 0.2f}),
                             MakeMaterial(
                                 {.emission = glow, .gloss = glow == Black ? 0.8f : 0, .shading = Shading::Liquid})},
               .castsShadow = castsShadow,
               .visibleRange = visibleRange},
      _scenery(scenery) {}

void Quilt::Face(const Corners& corners, Surface surface) {
    const Color color = surface.color;
    Face(corners, {color, color, color, color}, static_cast<Finish>(surface.slot), surface.glow);
}

void Quilt::Face(const Corners& corners, const std::array<Color, 4>& colors, Finish finish, float glow) {
    constexpr float SmallestArea = 1e-4f;
    // The cross product of the diagonals is twice the quad's area, and stays usable when two
    // corners coincide. Near zero it has no direction to normalise, so such faces are dropped.
    const Vec3 area = glm::cross(corners[2] - corners[0], corners[3] - corners[1]);
    if (glm::length(area) < SmallestArea) return;

    // The middle of a diagonal picks the section: x = 50 gives 1.56, which rounds to 2, the
    // section from 48 to 80. Faces are not cut, so one may stick out of its section.
    Mesh& mesh = _lengths[static_cast<int>(std::lround((corners[0].x + corners[2].x) / 2 / Length))];
    if (mesh.slots.size() <= finish) mesh.slots.resize(finish + 1);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.slots[finish].push_back(first + corner);
    const Vec3 normal = glm::normalize(area);
    for (size_t i = 0; i < corners.size(); ++i) {
        mesh.vertices.push_back({corners[i], normal, colors[i].WithAlpha(1), glow});
        mesh.bounds.Include(corners[i]);
    }
}

void Quilt::Bar(Vec3 from, Vec3 to, Vec2 size, Surface surface) {
    const Vec3 along = glm::normalize(to - from);
    // For a bar along z this cross product is zero, hence the second argument.
    const Vec3 side = Normalized(glm::cross(along, AxisZ), AxisX);
    const Vec3 a = side * (size.y / 2), b = glm::cross(along, side) * (size.x / 2);
    // The first corner is repeated at the end so that the loop can close the section.
    const std::array round{a + b, b - a, -a - b, a - b, a + b};
    for (int i = 0; i < 4; ++i) Face({from + round[i], from + round[i + 1], to + round[i + 1], to + round[i]}, surface);
}

void Quilt::Flush() {
    // The map is emptied as it is read, so the quilt can be filled again afterwards.
    for (auto& [place, mesh] : std::exchange(_lengths, {})) {
        SceneryPiece piece = _pattern;
        piece.mesh = std::make_shared<Mesh>(std::move(mesh));
        _scenery.Add(std::move(piece));
    }
}

float Speckle(float x, float y) {
    // Places are rounded to 1/16 m, so tiny float differences do not change the number: 2.01 and 2
    // both give key 32.
    const auto key = [](float metres) { return static_cast<std::uint64_t>(std::llround(metres * 16)); };
    return RandomGenerator(key(x) * 1'000'003 + key(y)).Value();
}

}  // namespace content
