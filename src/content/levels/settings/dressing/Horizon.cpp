/*
 * Draws the far skylines as rings round the camera. The constructor turns each skyline into an
 * outline of angles and heights, and all of them into one mesh of unit size whose colours are
 * relative to the haze. On each submission the mesh is only moved to the eye, scaled and given the
 * current horizon colour, so the geometry is never rebuilt.
 */
#include "content/levels/settings/dressing/Horizon.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/geometry/Noise.h"
#include "engine/geometry/Outline.h"
#include "engine/geometry/Piece.h"
#include "engine/render/RenderQueue.h"

namespace content {
using namespace engine;

namespace {

/// In 0..1, and the same after a whole turn. `size` is the degrees from one swell to the next.
float Swell(float degrees, float size, int seed, int layers = 2) {
    // Samples the noise along a circle, so that 360 degrees meets 0 without a step. The circle is
    // 360 / size noise units round, about 13 for a size of 28; the seed picks another slice of the
    // noise.
    return Clamp01(0.5f + 0.7f * FractalNoise(Vec3(Direction(degrees) * glm::degrees(1 / size), seed * 3.7f), layers));
}

/// The next feature of a built skyline. Returns its width.
float AddBuilding(Outline& outline, float at, Skyline::Shape shape, RandomGenerator& random, int seed) {
    // Two points make a flat roof. The next block begins at the same angle with its own height,
    // which leaves a vertical wall between them.
    const auto block = [&](float width, float height) {
        outline.insert(outline.end(), {{at, height}, {at + width, height}});
        return width;
    };
    const float district = Swell(at, 35, seed);
    if (shape == Skyline::Towers)
        return block(random.Range(0.8f, 2.4f), (0.2f + 0.8f * district) * random.Range(0.3f, 1.1f));
    // A quarter of the features at a works are thin, tall stacks, whose height ignores the
    // district.
    if (random.Chance(0.25f)) return block(random.Range(0.3f, 0.5f), random.Range(0.6f, 1));
    const float height = (0.15f + 0.35f * district) * random.Range(0.5f, 1.1f);
    if (random.Chance(0.6f)) return block(random.Range(1.5f, 4), height);
    // A saw-tooth roof: each tooth falls by 0.07 over one degree, then the next rises sheer. The
    // width returned must match the four teeth.
    for (int tooth = 0; tooth < 4; ++tooth)
        outline.insert(outline.end(), {{at + tooth, height + 0.07f}, {at + tooth + 1, height}});
    return 4;
}

/// Degrees round, and shares of the full height.
Outline OutlineOf(Skyline::Shape shape, int seed) {
    // Seeded, so a skyline comes out the same each time it is built.
    RandomGenerator random(seed);
    Outline outline;
    for (float at = 0; at < 360;) {
        const auto point = [&](float height, float step) {
            outline.push_back({at, height});
            at += step;
        };
        switch (shape) {
            case Skyline::Hills: point(0.15f + 0.85f * Swell(at, 28, seed), 2); break;
            case Skyline::Peaks:
                // Crests lie where the swell crosses one half, which makes them sharp: 0.5 gives 1
                // and 0.8 gives 0.49, before the random loss.
                point(1 - 1.7f * std::abs(Swell(at, 26, seed, 3) - 0.5f) - random.Range(0, 0.1f),
                      random.Range(1.2f, 3.5f));
                break;
            case Skyline::Mesas:
                // The narrow smoothstep makes cliffs: swells under 0.48 stay at 0.2 and those over
                // 0.58 at 0.9, plus a little roughness.
                point(0.2f + 0.7f * glm::smoothstep(0.48f, 0.58f, Swell(at, 16, seed)) + random.Range(0, 0.05f), 1.2f);
                break;
            case Skyline::Forest:
                // Every other point is raised, which gives the jagged line of treetops.
                point(0.2f + 0.65f * Swell(at, 30, seed) + (outline.size() % 2 ? random.Range(0.08f, 0.2f) : 0), 0.4f);
                break;
            default: at += AddBuilding(outline, at, shape, random, seed);
        }
    }
    outline.push_back({outline.back().x, outline.front().y});
    return outline;
}

void AddRing(Piece& rings, const Skyline& skyline, Color haze, int index) {
    constexpr float Skirt = -0.3f;  // down past the edge of the land, from however high
    // Later skylines stand slightly nearer and so in front of earlier ones. The height is the
    // tangent of the angle: 6 degrees is about 0.105 of the radius.
    const float radius = 1 - 0.02f * index, height = std::tan(glm::radians(skyline.height));
    // Divided by the haze because Submit multiplies it back in through the material's colour; no
    // channel of the haze may be 0.
    const Color tint{skyline.color.r / haze.r, skyline.color.g / haze.g, skyline.color.b / haze.b};
    std::optional<std::uint32_t> before;
    for (const Vec2 point : OutlineOf(skyline.shape, index + 1)) {
        const Vec2 plan = Direction(point.x) * radius;
        // The faces below count on this order: foot, horizon, top.
        const std::uint32_t foot = rings.AddPoint({plan.x, Skirt, plan.y});
        rings.AddPoint({plan.x, -0.01f, plan.y});
        rings.AddPoint({plan.x, height * std::max(point.y, 0.05f), plan.y}, Lerp(White, tint, 0.5f + 0.6f * point.y));
        if (before) {
            rings.AddFace({foot + 1, foot + 2, *before + 2, *before + 1}, White);
            // The furthest ring alone has a skirt, which closes the view below the horizon for
            // all.
            if (index == 0) rings.AddFace({foot, foot + 1, *before + 1, *before}, White);
        }
        before = foot;
    }
}

}  // namespace

Horizon::Horizon(const std::vector<Skyline>& skylines, Color haze, float distance)
    : _distance(distance), _materials{MakeMaterial({.shading = Shading::Unlit, .fog = 0})} {
    Piece rings;
    for (size_t i = 0; i < skylines.size(); ++i) AddRing(rings, skylines[i], haze, static_cast<int>(i));
    auto mesh = std::make_shared<Mesh>();
    rings.Smooth().AppendTo(*mesh);
    _mesh = std::move(mesh);
}

void Horizon::Submit(RenderQueue& queue) {
    const Vec3 eye = queue.view.pose.position;
    // Kept within the far clip, with some room for the tops, which are further from the eye than
    // the radius.
    const float radius = std::min(_distance, 0.93f * queue.view.farClip);
    _matrix = glm::scale(glm::translate(Mat4(1), eye), Vec3(radius));
    _materials.front()->color = queue.lighting.atmosphere.horizon;
    // Bounds that are in view, but as far off as it is: it is drawn last, and out of the shadows' reach.
    const Vec3 ahead = eye + queue.view.Forward() * radius;
    queue.Add({_mesh, _materials, _matrix, {ahead - 1.f, ahead + 1.f}, false, false});
}

}  // namespace content
