/*
 * Turns a RenderQueue into draw calls. DrawShadows fills the shadow map and leaves it as the
 * target, so the caller binds its own before Draw. Draw uploads the block of values that the
 * shaders share, then draws opaque surfaces, sky and blended things in that order. Material,
 * lamps, distance and quality pick the shader variant of each surface. WarmUp runs through the
 * usual variants in small steps, so that they are compiled ahead of their first real use.
 */
#include "engine/render/gl/ScenePass.h"

#include "engine/scene/Time.h"

namespace engine::gl {
namespace {

using Surface = RenderQueue::Surface;

/// The block "Scene" of common.glsl, where its fields are explained.
struct SceneBlock {
    // Uploaded byte for byte, so the order and padding of the fields must agree with the block in
    // the shader. Whole Vec4 columns and fields leave no gaps between them.
    Mat4 toClip;
    Mat4 toShadow;
    glm::mat3x4 toSight;
    Vec4 eye;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 skyFill;
    Vec4 groundBounce;
    Vec4 zenith;
    Vec4 horizon;
    Vec4 fogRamp;
};

/// The bits of VARIANT in surface.glsl.
enum SurfaceVariant : unsigned {
    // Bits add up: a shadowed, glossy surface near one lamp is 1 + 2 + 32 = 35. Hologram and
    // Liquid stand alone, and the two lamp bits exclude each other.
    Shadowed = 1,
    Sheen = 2,
    Grain = 4,
    Hologram = 8,
    Liquid = 16,
    FewLamps = 32,
    ManyLamps = 64
};
// One or two lamps choose FewLamps, three or more ManyLamps.
constexpr size_t FewLampsCount = 2;
constexpr float GrainReach = 80;  // metres; surface.glsl has faded it out by then

/// The bits of VARIANT in sky.glsl.
enum SkyVariant : unsigned { Clouds = 1, Stars = 2 };

/// The lamps that reach one surface; the places left over are dark.
struct NearLamps {
    std::array<Vec4, MostLamps> places{};
    std::array<Vec4, MostLamps> lights{};
    size_t count = 0;

    NearLamps(const std::vector<Lamp>& lamps, const Bounds& bounds) {
        for (const Lamp& lamp : lamps) {
            if (Distance(bounds, lamp.position) >= lamp.range) continue;
            // The inverse square of the range is worked out once here for the shader: a range of
            // 10 gives 0.01.
            places[count] = Vec4(lamp.position, 1 / (lamp.range * lamp.range));
            lights[count++] = Vec4(lamp.light, 0);
        }
    }
};

// Both the choice of variant and the order of drawing ask this, so that they agree on which
// surfaces sample the map.
bool ReadsShadowMap(const Surface& surface) {
    return surface.inShadowMap && surface.material->shading == Shading::Lit;
}

unsigned VariantFor(const Surface& surface, const Quality& quality, size_t lamps) {
    const Material& material = *surface.material;
    if (material.shading == Shading::Hologram) return Hologram;
    if (material.shading == Shading::Liquid) return Liquid;
    if (material.shading == Shading::Unlit) return 0;
    unsigned variant = 0;
    if (ReadsShadowMap(surface)) variant |= Shadowed;
    if (material.gloss > 0 || material.metal > 0 || material.rim > 0) variant |= Sheen;
    if (material.grain > 0 && quality.grain && surface.distance < GrainReach) variant |= Grain;
    if (lamps > 0) variant |= lamps > FewLampsCount ? ManyLamps : FewLamps;
    return variant;
}

// A mirroring matrix, such as a scale of (-1, 1, 1), has a negative determinant and reverses the
// winding of its triangles. The front face is switched along with it, or culling would remove the
// wrong side.
void SetFaces(const Surface& surface) {
    SetCulling(!surface.material->twoSided);
    // In left-handed space the outside of a triangle is the side from which it runs clockwise.
    glFrontFace(glm::determinant(glm::mat3(*surface.matrix)) < 0 ? GL_CCW : GL_CW);
}

void SetMaterial(Program& program, const Material& material) {
    const auto flag = [](bool on) { return on ? 1.f : 0.f; };
    program.Set("uColor", ToVec4(material.color));
    // Emission that is off is multiplied to black; the fog share in the last place stays as it is.
    program.Set("uEmission", Vec4(Vec3(ToVec4(material.emission)) * flag(material.emissionOn), material.fog));
    program.Set("uFinish", Vec4(material.gloss, material.metal, material.rim, material.grain));
    // An opaque, lit, one-sided material gives (1, 1, 0, 0).
    program.Set("uMode", Vec4(flag(material.blend == Blend::Opaque && material.shading != Shading::Hologram),
                              flag(material.blend != Blend::Additive), flag(material.shading == Shading::Unlit),
                              flag(material.twoSided)));
}

/// A driver compiles a variant once for each way in which it is used.
struct Usage {
    enum Kind { Surface, Sprite, Sky };
    Kind kind;
    unsigned variant;
    bool blended = false;
};

std::vector<Usage> CommonUsages() {
    // A setting's sky can change in the middle of a ride, when clouds or stars come out.
    std::vector<Usage> usages{{Usage::Sky, 0}, {Usage::Sky, Clouds}, {Usage::Sky, Stars}, {Usage::Sky, Clouds | Stars}};
    usages.insert(usages.end(),
                  {{Usage::Surface, Hologram, true}, {Usage::Surface, Liquid}, {Usage::Surface, Liquid, true}});
    for (unsigned look = 0; look <= static_cast<unsigned>(ParticleLook::Ring); ++look)
        usages.push_back({Usage::Sprite, look, true});
    // Three lamp levels times eight finishes make 24 opaque usages. The four finishes without
    // grain are added blended as well, 12 more; a blended surface with grain is compiled when it
    // first appears. The plus signs turn the enumerators into unsigned, as the list needs a single
    // type.
    for (const unsigned lamps : {0u, +FewLamps, +ManyLamps}) {
        for (unsigned finish = 0; finish <= (Shadowed | Sheen | Grain); ++finish) {
            usages.push_back({Usage::Surface, lamps | finish});
            if (!(finish & Grain)) usages.push_back({Usage::Surface, lamps | finish, true});
        }
    }
    return usages;
}

}  // namespace

void ScenePass::DrawShadows(const RenderQueue& queue) {
    // Comes before the early return, so that a queue without shadows still leaves a cleared map
    // bound for the shaders.
    _shadowMap.Bind(queue.quality.shadowMapSize);
    if (!queue.shadowMatrix) return;
    SetDepth(Depth::TestAndWrite);
    SetBlending(false);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the light, more on steep slopes, so that rounding
    // does not make a surface shade itself. It is switched off after the loop because it would
    // shift the depth of later passes too.
    glPolygonOffset(1.2f, 2);
    Program& program = _shadowShader.Use();
    for (const Surface& surface : queue.casters) {
        program.Set("uModelToClip", *queue.shadowMatrix * *surface.matrix);
        SetFaces(surface);
        _cache.Draw(*surface.mesh, surface.slot, surface.first, surface.corners);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePass::Draw(const RenderQueue& queue, Backdrop backdrop) {
    SetScene(queue);
    Clear(Transparent);
    DrawOpaque(queue);
    // From here on depth is tested but not written: the sky stays behind what is opaque, and
    // blended things do not cut holes into one another.
    SetDepth(Depth::Test);
    if (backdrop == Backdrop::Sky) DrawSky(queue.lighting.atmosphere);
    DrawBlended(queue);
}

void ScenePass::SetScene(const RenderQueue& queue) {
    // The clock starts again every hour: 3700 seconds reach the shader as 100.
    constexpr double ClockPeriod = 3600;  // seconds; keeps the time precise as a float
    const View& view = queue.view;
    const Lighting& lighting = queue.lighting;
    const Atmosphere& air = lighting.atmosphere;
    const Vec2 half = view.HalfExtent();
    // The right and up vectors are scaled by the half extents, so that screen coordinates from -1
    // to 1 weight them directly into a line of sight. The last place of toSun is the width of one
    // shadow texel: a range of 50 on a map of 2000 texels gives 100 / 2000 = 0.05. Without a
    // shadow matrix the identity fills the place.
    const SceneBlock block{
        .toClip = view.Matrix(),
        .toShadow = queue.shadowMatrix.value_or(Mat4(1)),
        .toSight = {Vec4(view.Right() * half.x, 0), Vec4(view.Up() * half.y, 0), Vec4(view.Forward(), 0)},
        .eye = {view.pose.position, std::fmod(Time::Now(), ClockPeriod)},
        .toSun = {-lighting.sunDirection, 2 * lighting.shadowRange / static_cast<float>(queue.quality.shadowMapSize)},
        .sunLight = {lighting.sunLight, 0},
        .skyFill = {Linear(air.skyFill), 0},
        .groundBounce = {Linear(air.groundBounce), 0},
        .zenith = ToVec4(air.zenith),
        .horizon = ToVec4(air.horizon),
        .fogRamp = {lighting.FogRamp(view), 0, 0},
    };
    glBindBufferBase(GL_UNIFORM_BUFFER, SceneBinding, _sceneBlock);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    // Waits here if the noise is still being made. The future is shared because get is called anew
    // for each scene.
    _cache.Bind(Unit::Noise, _noise.get(), GL_REPEAT);
}

void ScenePass::DrawOpaque(const RenderQueue& queue) {
    // A software rasteriser works out corners on this thread and pixels on its others, but only once it is flushed.
    // Near things have most of the pixels and far things most of the corners, so the two can be done side by side.
    constexpr size_t TrianglesBetweenFlushes = 7000;
    SetDepth(Depth::TestAndWrite);
    SetBlending(false);
    size_t triangles = 0;
    // The first draw to read the shadow map waits there until the map is drawn, so what does not read it goes first,
    // meanwhile. A GPU keeps the nearest first.
    const auto goesFirst = [&](const Surface& surface) { return !_isSoftware || !ReadsShadowMap(surface); };
    // On a GPU goesFirst holds for every surface, so the second round draws nothing and the
    // queue's order is kept.
    for (const bool first : {true, false}) {
        for (const Surface& surface : queue.opaque) {
            if (goesFirst(surface) != first) continue;
            DrawSurface(queue, surface);
            triangles += surface.Triangles();
            // Surfaces of 3000 triangles each are flushed after the third, at 9000, and the count
            // starts again.
            if (_isSoftware && triangles > TrianglesBetweenFlushes) {
                glFlush();
                triangles = 0;
            }
        }
    }
}

void ScenePass::DrawSurface(const RenderQueue& queue, const Surface& surface) {
    const NearLamps lamps(queue.lighting.lamps, surface.bounds);
    Program& program = _surfaceShader.Use(VariantFor(surface, queue.quality, lamps.count));
    program.Set("uModel", *surface.matrix);
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly:
    // where x is stretched by 2, the x of the normal is halved.
    program.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(*surface.matrix))));
    SetMaterial(program, *surface.material);
    // Variants that ignore lamps, such as Hologram, pass over these values. With no lamp in reach
    // the old values remain, but the variant chosen then does not read them.
    if (lamps.count > 0) {
        program.Set("uLampPlaces", lamps.places);
        program.Set("uLampLights", lamps.lights);
        program.Set("uLampCount", static_cast<float>(lamps.count));
    }
    SetFaces(surface);
    _cache.Draw(*surface.mesh, surface.slot, surface.first, surface.corners);
}

void ScenePass::DrawSky(const Atmosphere& air) {
    Program& program = _skyShader.Use((air.clouds > 0 ? Clouds : 0u) | (air.stars > 0 ? Stars : 0u));
    // The size is an angle across the disc in degrees, and the shader gets the radius in radians:
    // 2 degrees become about 0.0175.
    program.Set("uDisc", Vec4(Normalized(air.sunPlace, AxisZ), glm::radians(air.sunSize) / 2));
    // A size of zero blackens the disc; the strength of the stars travels in the last place
    // regardless.
    program.Set("uDiscColor", Vec4(Vec3(ToVec4(air.sunColor)) * (air.sunSize > 0 ? 1.f : 0.f), air.stars));
    program.Set("uClouds", ToVec4(air.cloudColor.WithAlpha(air.clouds)));
    DrawFullScreen();
}

// Merges two lists, each of which must already run from far to near. With sprite runs at 30 and 10
// and a surface at 20, the order is 30, 20, 10. At equal distance the surface goes first.
void ScenePass::DrawBlended(const RenderQueue& queue) {
    SetBlending(true);
    // One upload serves all runs, which pick out their part by firstVertex.
    _spriteVertices.Upload(queue.spriteVertices.data(), std::span(queue.spriteVertices).size_bytes(), GL_STREAM_DRAW);
    auto run = queue.sprites.begin();
    for (const Surface& surface : queue.blended) {
        for (; run != queue.sprites.end() && run->distance > surface.distance; ++run) DrawSprites(*run);
        DrawSurface(queue, surface);
    }
    // What is left is no farther than the last surface, or there were no surfaces.
    for (; run != queue.sprites.end(); ++run) DrawSprites(*run);
}

void ScenePass::DrawSprites(const RenderQueue::SpriteRun& run) {
    if (run.vertexCount == 0) return;
    _spriteShader.Use(static_cast<unsigned>(run.look));
    SetCulling(false);
    _spriteVertices.Bind();
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstVertex), static_cast<GLsizei>(run.vertexCount));
}

// Call it with 0, 1, 2 and so on until it returns false. Each step sets depth and blending as the
// real passes do, since a driver may compile again for another state.
bool ScenePass::WarmUp(size_t step) {
    static const std::vector<Usage> usages = CommonUsages();
    if (step >= usages.size()) return false;
    const Usage& usage = usages[step];
    SetDepth(usage.blended || usage.kind == Usage::Sky ? Depth::Test : Depth::TestAndWrite);
    SetBlending(usage.blended);
    RenderQueue queue({}, {}, CurrentQuality());
    SetScene(queue);
    switch (usage.kind) {
        case Usage::Sky:
            _skyShader.Use(usage.variant);
            DrawFullScreen();
            break;
        case Usage::Sprite:
            // A single sprite in an otherwise empty queue takes the same path as in a real frame,
            // upload included.
            queue.BeginSprites(static_cast<ParticleLook>(usage.variant), 0, AxisZ);
            queue.AddSprite(9.f * AxisZ, AxisX, AxisY, White);
            DrawBlended(queue);
            break;
        case Usage::Surface:
            _surfaceShader.Use(usage.variant).Set("uModel", Mat4(1));
            _cache.Draw(std::make_shared<Mesh>(Mesh{{{{0, 0, 9}}, {{0, 1, 9}}, {{1, 0, 9}}}, {{0, 1, 2}}}), 0, 0, 3);
            break;
    }
    return true;
}

}  // namespace engine::gl
