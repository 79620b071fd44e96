/*
 * Builds a figure's body and clothes in one mesh builder for each bone. Cover makes the body from
 * its profile and records the layers, which On reads later so that panels and pads sit on top of
 * the cloth; a bone therefore has to be covered before anything is sewn to it. The work is done on
 * the trunk and the right limbs, in the figure's own coordinates. Finish then mirrors the right
 * limbs for the left ones and shifts each mesh to its joint.
 */
#include "content/models/figure/Tailor.h"

#include <algorithm>

namespace content {
using namespace engine;
namespace {

// Relies on the order of the Bone enum: the trunk comes first and ends with Head.
bool IsTrunk(Bone bone) {
    return bone <= Bone::Head;
}

}  // namespace

// The layers must come in rising order of upTo, since each starts where the last one ended. At a
// shared height both add a ring, so going from an ease of 0.01 to 0.03 makes a step 0.02 wide.
Piece& Tailor::Cover(Bone bone, std::vector<Layer> layers) {
    const std::vector<Slice>& profile = ProfileOf(bone, _gender);
    const int sides = IsTrunk(bone) ? 12 : 8;
    shapes::Skin skin;
    float from = profile.front().y;
    for (const Layer& layer : layers) {
        const float to = std::min(layer.upTo, profile.back().y);
        for (const float y : Levels(bone, from, to)) {
            std::vector<Vec3>& ring = skin.rings.emplace_back();
            for (int side = 0; side < sides; ++side) ring.push_back(Around(bone, y, 360.f * side / sides, layer.ease));
            skin.bands.push_back(layer.material);
        }
        from = to;
    }
    _layers[bone] = std::move(layers);
    return _meshes[bone].Skin(skin).Smooth(65);
}

Piece& Tailor::Sew(Bone bone, const Panel& panel) {
    constexpr float DegreesPerColumn = 24;
    const Vec2 top = panel.topAngles.value_or(panel.angles);
    std::vector<float> levels = Levels(bone, panel.heights.x, panel.heights.y);
    // A panel that winds round the body would cut through it with too few rows.
    const float slant = std::max(std::abs(top.x - panel.angles.x), std::abs(top.y - panel.angles.y));
    if (slant > DegreesPerColumn) {
        // Halves each row from the top down, so that an insertion doesn't shift the pairs still to
        // come: {1, 1.2, 1.4} becomes {1, 1.2, 1.3, 1.4} and then {1, 1.1, 1.2, 1.3, 1.4}.
        for (size_t i = levels.size() - 1; i > 0; --i)
            levels.insert(levels.begin() + i, (levels[i - 1] + levels[i]) / 2);
    }
    const int rows = static_cast<int>(levels.size()) - 1;
    // Turns v back into a row number, because the levels are unevenly spaced and have to meet the
    // body's own bends.
    const auto point = [&](float u, float v) {
        const float y = levels[std::lround(v * rows)];
        const Vec2 angles = Lerp(panel.angles, top, InverseLerp(panel.heights.x, panel.heights.y, y));
        return On(bone, y, Lerp(angles.y, angles.x, u), panel.lift);
    };
    const float widest = std::max(panel.angles.y - panel.angles.x, top.y - top.x);
    return _meshes[bone].Grid({point, panel.material, static_cast<int>(std::ceil(widest / DegreesPerColumn)), rows});
}

// Finds the slope of the covering from two chords, one 20 degrees wide and one as tall as the pad.
// At the front, across points to +x and up to +y, so their cross product faces +z, out of the
// body; swapping them would turn the pad inwards.
Piece& Tailor::Pad(Bone bone, float y, float angle, Vec3 size, Surface material) {
    const Vec3 across = On(bone, y, angle + 10) - On(bone, y, angle - 10);
    const Vec3 up = On(bone, y + size.y / 2, angle) - On(bone, y - size.y / 2, angle);
    const Outline outline = Rounded(Rectangle(size), std::min(size.x, size.y) / 4, 1);
    const auto ring = [&outline](float scale, float z) {
        std::vector<Vec3> points;
        for (const Vec2 point : outline) points.emplace_back(point * scale, z);
        return points;
    };
    // It starts well inside the body, which curves away below its edges.
    return _meshes[bone]
        .Skin({{ring(1, -size.x / 4), ring(1, size.z * 0.55f), ring(0.75f, size.z)}, material})
        .Smooth(60)
        .Place({On(bone, y, angle), LookRotation(glm::cross(across, up), up)});
}

// On a border between two layers the lower one counts, as the first match wins. Above the last
// layer, or on a bone without any, the ease is 0.
Vec3 Tailor::On(Bone bone, float y, float angle, float lift) const {
    const std::vector<Layer>& layers = _layers[bone];
    const auto layer = std::ranges::find_if(layers, [y](const Layer& candidate) { return y <= candidate.upTo; });
    return Around(bone, y, angle, lift + (layer == layers.end() ? 0 : layer->ease));
}

void Tailor::Hands(Surface material) {
    // A loose fist, palm inwards, round something that lies along z.
    MeshBuilder hand;
    hand.Loft({.sections = {{{0, 0.015f, 0}, {0.05f, 0.042f}},
                            {{0, -0.035f, 0.002f}, {0.082f, 0.046f}, 0.4f},
                            {{-0.01f, -0.08f, 0.002f}, {0.092f, 0.068f}, 0.6f},
                            {{-0.018f, -0.115f, 0.002f}, {0.074f, 0.046f}, 0.5f}},
               .material = material,
               .sides = 8});
    hand.Capsule({.from = {-0.008f, -0.028f, 0.03f},
                  .to = {-0.034f, -0.072f, 0.048f},
                  .radius = 0.018f,
                  .endRadius = 0.013f,
                  .material = material,
                  .sides = 5});
    _meshes[Bone::RightHand].Add(hand).Scale(_gender == Gender::Male ? 1.05f : 0.9f).Move(Joint(Bone::RightHand));
}

void Tailor::Shoes(Surface upper, Surface sole, float bulk) {
    constexpr float SoleHeight = 0.024f;
    const auto section = [&](float z, float width, float top) {
        return shapes::Section{{0, (top + SoleHeight) / 2 - 0.003f, z}, {width, top - SoleHeight}, 0.6f, 0.3f};
    };
    MeshBuilder shoe;
    shoe.Loft(
        {.sections = {section(-0.068f, 0.06f, 0.095f), section(-0.04f, 0.1f, 0.13f), section(0.035f, 0.105f, 0.128f),
                      section(0.1f, 0.112f, 0.086f), section(0.165f, 0.098f, 0.074f), section(0.192f, 0.055f, 0.05f)},
         .material = upper,
         .sides = 8});
    const Outline half{{0.028f, -0.074f}, {0.046f, -0.045f}, {0.056f, 0.11f}, {0.046f, 0.175f}, {0.022f, 0.2f}};
    // The first half runs from heel to toe; the mirrored points come back in reverse, so the
    // outline doesn't cross itself.
    Outline tread = half;
    // The suggested range-for needs a reversed view, which clang 14 cannot compile with this standard library.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto point = half.rbegin(); point != half.rend(); ++point) tread.emplace_back(-point->x, point->y);
    shoe.Extrude(
        {.at = {0, SoleHeight / 2, 0}, .outline = tread, .depth = SoleHeight, .turn = {90, 0, 0}, .material = sole});

    const float size = _gender == Gender::Male ? 1 : 0.9f;
    // Height depends on bulk alone and length on size alone. The joint's height is left out of the
    // move, so the sole stays on the ground.
    _meshes[Bone::RightFoot].Add(shoe).Scale({size * bulk, bulk, size}).Move({Joint(Bone::RightFoot).x, 0, 0});
}

Piece& Tailor::Collar(Surface material, float height, float thickness) {
    const Slice neck = ProfileOf(Bone::Chest, _gender).back();
    return _meshes[Bone::Chest]
        .Torus({.axis = AxisY,
                .radius = neck.width / 2 + thickness / 4,
                .thickness = thickness,
                .width = height,
                .material = material,
                .sides = 10,
                .tubeSides = 4})
        .Place({{0, neck.y - 0.004f, -0.002f}, Euler(16, 0, 0)});
}

PerBone<MeshPtr> Tailor::Finish() const {
    PerBone<MeshPtr> meshes;
    for (const Bone bone : AllBones) {
        // Left limbs are read from the right bone's builder, so whatever was put on a left one is
        // dropped. With joints at 0.2 and -0.2, a vertex at x = 0.25 goes to -0.25 and ends at
        // -0.05.
        const bool isLeft = _joints[bone].x < 0;
        MeshBuilder mesh;
        mesh.Add(_meshes[isLeft ? MirrorOf(bone) : bone]).Scale({isLeft ? -1 : 1, 1, 1}).Move(-_joints[bone]);
        meshes[bone] = mesh.BuildShaded({.strength = 0.35f});
    }
    return meshes;
}

Vec3 Tailor::Around(Bone bone, float y, float angle, float ease) const {
    const Slice slice = SliceAt(ProfileOf(bone, _gender), y);
    // The trunk is a little boxier than an ellipse.
    const Vec2 round = Direction(angle);
    // The factor is 1 at the front, back and sides and peaks at 1.07 at 45 degrees.
    const Vec2 way = round * (IsTrunk(bone) ? 1 + 0.14f * std::abs(round.x * round.y) : 1);
    return {_joints[bone].x + way.y * (slice.width / 2 + ease), y, slice.forward + way.x * (slice.depth / 2 + ease)};
}

std::vector<float> Tailor::Levels(Bone bone, float from, float to) const {
    std::vector<float> levels{from};
    for (const Slice& slice : ProfileOf(bone, _gender)) {
        // Strict on both sides, so a slice at either end isn't doubled.
        if (slice.y > from && slice.y < to) levels.push_back(slice.y);
    }
    levels.push_back(to);
    return levels;
}

}  // namespace content
