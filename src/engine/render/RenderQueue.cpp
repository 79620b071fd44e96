/*
 * Turns a scene's visuals into the sorted lists that the passes draw for one picture. The
 * constructor does it all: it settles the lighting and the two volumes to cull against, the view
 * and the shadow map, then has each visual submit itself through Add and the sprite methods, and
 * sorts last. The sprite methods share the light and glow that BeginSprites sets, so a run has to
 * be begun before anything is added to it.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/render/CoarseMeshes.h"

namespace engine {
namespace {

// Stands in for a missing material. Surfaces keep its address, so it must outlive every queue.
const Material Plain;

bool IsBlended(const Material& material) {
    return material.blend != Blend::Opaque || material.shading == Shading::Hologram;
}

// An empty stretch, with no corners, means that nothing of the slot is drawn.
struct Stretch {
    std::uint32_t first = 0;
    std::uint32_t corners = 0;
};

/// Of a slot of `drawn`: from the first of the model's runs that is wanted to the end of the last, or the whole slot
/// where it has none.
template <class Wanted>
Stretch WantedStretch(const Model& model, const MeshPtr& drawn, size_t slot, Wanted&& wanted) {
    if (drawn != model.mesh || slot >= model.runs.size() || model.runs[slot].empty())
        return {0, static_cast<std::uint32_t>(drawn->slots[slot].size())};
    const std::vector<TriangleRun>& runs = model.runs[slot];
    const auto isWanted = [&](const TriangleRun& run) { return wanted(run.bounds); };
    const auto first = std::ranges::find_if(runs, isWanted);
    if (first == runs.end()) return {};
    const auto last = std::ranges::find_if(runs.rbegin(), runs.rend(), isWanted);
    // One stretch keeps the slot to one draw call, at the price of unwanted runs in between. With
    // runs of 30 corners at 0, 30, 60 and 90, of which the second and fourth are wanted, it is
    // {30, 90}.
    return {first->first, last->first + last->corners - first->first};
}

}  // namespace

RenderQueue::RenderQueue(std::span<Visual* const> visuals, const View& view, const Quality& quality, Lighting light)
    : view(view), quality(quality), lighting(std::move(light)), _frustum(view.Matrix()) {
    // All lights have to be in before the lamps are cut down and the shadow volume is set, and
    // both before the first Submit, which culls and colours by them.
    for (const Visual* visual : visuals) visual->Illuminate(lighting);
    lighting.KeepNearestLamps(view, quality.lamps);
    lighting.shadowRange *= quality.shadowReach;
    _fogRamp = lighting.FogRamp(view);
    // Without a sun or a range there is no shadow volume, so InShadowMap is false throughout and
    // `casters` stays empty.
    if (lighting.shadowRange > 0 && lighting.sunLight != Vec3(0)) {
        shadowMatrix = lighting.ShadowMatrix(view, quality.shadowMapSize);
        // The map spans the range to both sides: 60 metres on 1024 texels make about 0.117 metres
        // each.
        _shadowTexel = 2 * lighting.shadowRange / static_cast<float>(quality.shadowMapSize);
        _shadowFrustum.emplace(*shadowMatrix);
    }

    for (Visual* visual : visuals) visual->Submit(*this);
    // Near surfaces go first so that the depth test can reject what they hide; blending needs the
    // reverse. Stable sorts keep equal distances in order of submission. Sprite runs refer to
    // their vertices by index, so those stay where they are.
    std::ranges::stable_sort(opaque, std::less(), &Surface::distance);
    std::ranges::stable_sort(blended, std::greater(), &Surface::distance);
    std::ranges::stable_sort(sprites, std::greater(), &SpriteRun::distance);
}

bool RenderQueue::Wants(const Bounds& bounds, bool castsShadow) const {
    return Sees(bounds) || (castsShadow && InShadowMap(bounds));
}

Bounds RenderQueue::Extent() const {
    Bounds extent = _frustum.Extent();
    if (_shadowFrustum) {
        extent.Include(_shadowFrustum->Extent().min);
        extent.Include(_shadowFrustum->Extent().max);
    }
    return extent;
}

bool RenderQueue::LooksSmallerThan(const Bounds& bounds, float pixels) const {
    constexpr float HalfHeight = 360;  // pixels
    const float radius = glm::length(bounds.Size()) / 2;
    // Multiplied out, so that an eye inside the bounds, at distance 0, needs no division. A radius
    // of 0.5 at 100 metres with a half extent of 0.5 covers 180 / 50 = 3.6 pixels.
    return radius * HalfHeight < pixels * Distance(bounds, view.pose.position) * view.HalfExtent().y;
}

const MeshPtr& RenderQueue::ShownMesh(const Model& model) {
    if (!LooksSmallerThan(model.bounds, quality.coarseBelow)) return model.mesh;
    return CoarseMeshes::For(model.mesh, _coarseningBudget);
}

const MeshPtr& RenderQueue::ShadowMesh(const Model& model) {
    if (glm::length(model.bounds.Size()) / 2 >= quality.coarseBelow * _shadowTexel) return model.mesh;
    return CoarseMeshes::For(model.mesh, _coarseningBudget);
}

// The queue keeps addresses of the mesh pointer, materials and matrix that `model` refers to. The
// Model itself may be a temporary, but those must last until the picture is drawn.
void RenderQueue::Add(const Model& model) {
    // A thing narrower than two pixels of a 720-line picture leaves no mark that fog and the upscaler would not smooth
    // away, yet its corners cost as much as a near one's.
    if (LooksSmallerThan(model.bounds, 1)) return;
    const bool seen = Sees(model.bounds);
    const bool inShadowMap = InShadowMap(model.bounds);
    if (!seen && !inShadowMap) return;
    // The fallback to the model's own mesh only gives the reference something to bind to; it is
    // not drawn in that case, and no coarsening is asked for in vain.
    const MeshPtr& shown = seen ? ShownMesh(model) : model.mesh;
    const MeshPtr& shadow = inShadowMap && model.castsShadow ? ShadowMesh(model) : model.mesh;

    const Vec3 eye = view.pose.position;
    const auto sees = [this](const Bounds& bounds) { return Sees(bounds); };
    const auto casts = [this](const Bounds& bounds) { return InShadowMap(bounds); };
    for (size_t slot = 0; slot < model.mesh->slots.size(); ++slot) {
        const Material& material =
            slot < model.materials.size() && model.materials[slot] ? *model.materials[slot] : Plain;
        // A wide sheet such as water must not count as nearer than what floats on it, so the blended go by their
        // middle.
        const bool isBlended = IsBlended(material);
        const float distance = isBlended ? glm::distance(model.bounds.Center(), eye) : Distance(model.bounds, eye);
        if (seen) {
            const Stretch part = WantedStretch(model, shown, slot, sees);
            if (part.corners > 0) {
                (isBlended ? blended : opaque)
                    .push_back({&shown, slot, &material, &model.matrix, model.bounds,
                                inShadowMap && model.receivesShadow, distance, part.first, part.corners});
            }
        }
        if (inShadowMap && model.castsShadow && !isBlended) {
            const Stretch part = WantedStretch(model, shadow, slot, casts);
            if (part.corners > 0) {
                casters.push_back(
                    {&shadow, slot, &material, &model.matrix, model.bounds, false, distance, part.first, part.corners});
            }
        }
    }
}

void RenderQueue::BeginSprites(ParticleLook look, float glow, Vec3 place) {
    constexpr float SunShare = 0.6f;
    Vec3 light = Linear(lighting.atmosphere.skyFill) + lighting.sunLight * SunShare;
    for (const Lamp& lamp : lighting.lamps) {
        // Falls off in a straight line: 4 metres from a lamp with a range of 10 leaves 0.6 of its
        // light.
        light += lamp.light * Clamp01(1 - glm::distance(lamp.position, place) / lamp.range);
    }
    // Half a glow is enough to shine at full brightness: fire is as bright at night, yet still hides what is behind.
    _spriteLight = Lerp(glm::sqrt(glm::min(light, 1.f)), Vec3(1), 2 * glow);
    _spriteGlow = glow;
    sprites.push_back({look, spriteVertices.size(), 0, glm::distance(place, view.pose.position)});
}

Vec4 RenderQueue::SpriteColor(Vec3 position, Color color) const {
    constexpr float NearFadeMetres = 2;
    const float depth = glm::dot(position - view.pose.position, view.Forward());
    const float fog = Clamp01(_fogRamp.x * depth + _fogRamp.y);
    const float alpha = Clamp01(color.a) * Clamp01((depth - view.nearClip) / NearFadeMetres);
    const Vec3 fogColor = Vec3(ToVec4(lighting.atmosphere.horizon)) * (1 - _spriteGlow);
    // Glow takes away coverage but not colour, so at glow 1 a sprite purely adds light, and its
    // fog colour is black so that it fades out instead of adding haze. An alpha of 0.8 one metre
    // past the near clip is halved to 0.4; glow 0.25 leaves a coverage of 0.3.
    return Vec4(glm::mix(Vec3(ToVec4(color)) * _spriteLight, fogColor, fog), 1 - _spriteGlow) * alpha;
}

void RenderQueue::AddSprite(Vec3 center, Vec3 right, Vec3 up, Color color) {
    constexpr float Invisible = 1.f / 255;
    const Vec4 premultiplied = SpriteColor(center, color);
    // All four channels must be faint: a glowing sprite has no alpha, yet is seen.
    if (glm::all(glm::lessThan(premultiplied, Vec4(Invisible)))) return;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)}) {
        spriteVertices.push_back({center + right * corner.x + up * corner.y, corner, premultiplied});
    }
    sprites.back().vertexCount += 6;
}

void RenderQueue::AddSpriteVertex(Vec3 position, Vec2 corner, Color color) {
    // Light fade and fog are worked out for each vertex here, not once at a centre. Faint vertices
    // are kept, since dropping one would shift the triangles after it.
    spriteVertices.push_back({position, corner, SpriteColor(position, color)});
    ++sprites.back().vertexCount;
}

}  // namespace engine
