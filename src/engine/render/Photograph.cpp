/*
 * Renders a model, a setting or the running scene into a texture, and writes textures as PNG
 * files. Overloads that take a builder make a temporary subject first, then go the way of those
 * for existing things: collect the visuals, settle the view, and let Shoot build a RenderQueue for
 * the renderer. For a model, the view follows from its vertices and the light from that view.
 */
#include "engine/render/Photograph.h"

#include <SDL_image.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

TexturePtr Blank() {
    return std::make_shared<Texture>(Texture{1, 1, {0, 0, 0, 0}});
}

/// Builds below a hidden object, where nothing wakes, and clears up afterwards.
TexturePtr OnHiddenStage(const Builder& build, const std::function<TexturePtr(Object&)>& shoot) {
    if (!Renderer::Current()) return Blank();
    Object& stage = Object::Create("Stage").SetActive(false);
    // Asked for before anything is built, so that the stage goes even if `build` or `shoot`
    // throws. The next line counts on the object staying usable until later.
    stage.Destroy();
    return shoot(Instantiate("Subject", build, {.parent = stage}));
}

TexturePtr Shoot(std::span<Visual* const> visuals, View view, PixelSize size, Backdrop backdrop,
                 Lighting lighting = {}) {
    if (size.x < 1 || size.y < 1) Fail("a picture cannot be {} by {} pixels", size.x, size.y);
    view.aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // Pictures take the top level whatever the current one is, except for the shadow map: at level
    // 0 they still get 5 lamps, but a map of 512 instead of 2048.
    Quality quality = Qualities.back();
    quality.shadowMapSize = CurrentQuality().shadowMapSize;
    const RenderQueue queue(visuals, view, quality, std::move(lighting));
    return std::make_shared<Texture>(Renderer::Current()->DrawPicture(queue, size, backdrop));
}

/// Every vertex of the model, in the axes of a camera turned by `rotation`.
std::vector<Vec3> PointsOf(std::span<Visual* const> visuals, Quat rotation) {
    std::vector<Vec3> points;
    for (const Visual* visual : visuals) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(visual);
        if (!renderer || !renderer->GetMesh()) continue;
        // The conjugate of a unit quaternion is its inverse, so this undoes the camera's turn; its
        // place is not known yet.
        const Mat4 matrix = glm::mat4_cast(glm::conjugate(rotation)) * renderer->Owner().WorldMatrix();
        for (const Vertex& vertex : renderer->GetMesh()->vertices)
            points.emplace_back(matrix * Vec4(vertex.position, 1));
    }
    return points;
}

/// The nearest view from the shot's direction that takes in all points.
View FrameModel(std::span<const Vec3> points, Quat rotation, const ModelShot& shot) {
    constexpr float Filled = 0.94f;
    View view{.fieldOfView = shot.fieldOfView, .aspect = static_cast<float>(shot.size.x) / shot.size.y};
    const Vec2 slope = view.HalfExtent() * Filled;

    // Push the four sides of the view against the model; each opposite pair then meets where the eye may be.
    Bounds sides;
    Bounds bounds;
    for (const Vec3 point : points) {
        // An eye at (x, e) sees a point if |point.x - x| <= slope * (point.z - e). Points at x =
        // -1 and 1, z = 0, with a slope of 0.2 give sides of -1 and 1, so `back` is 2 / 0.4 = 5
        // and the eye stands at z = -5.
        sides.min = glm::min(sides.min, Vec3(Vec2(point) + slope * point.z, 0));
        sides.max = glm::max(sides.max, Vec3(Vec2(point) - slope * point.z, 0));
        bounds.Include(point);
    }
    const Vec2 back = Vec2(sides.max - sides.min) / (2.f * slope);
    Vec3 eye(Vec2(sides.Center()), -std::max(back.x, back.y));

    view.focusDistance = bounds.Center().z - eye.z;
    // Has to precede the zoom, which changes the half extent: the shift is a share of the unzoomed
    // picture.
    eye += Vec3(shot.shift * view.HalfExtent() * (2 * view.focusDistance), 0);
    // Zoom divides the tangent, not the angle, and the eye stays put, so the perspective is kept:
    // 24 degrees at zoom 2 become about 12.1.
    view.fieldOfView = glm::degrees(2 * std::atan(view.HalfExtent().y / shot.zoom));
    view.pose = {rotation * eye, rotation};
    view.nearClip = view.focusDistance / 20;
    view.farClip = view.focusDistance * 20;
    return view;
}

// The sun's direction is given in the camera's axes and turned into the world, so the light falls
// alike across the picture at any yaw or pitch.
Lighting StudioLight(const View& view) {
    return {
        .atmosphere = {.zenith = Rgb(0x8fb4e6),
                       .horizon = Rgb(0xe8eef5),
                       .skyFill = Rgb(0xaab6cc),
                       .groundBounce = Rgb(0x77737a),
                       .fogStart = view.farClip,
                       .fogEnd = view.farClip},
        .sunDirection = view.pose.rotation * glm::normalize(Vec3(-0.35f, -0.65f, 0.65f)),
        .sunLight = Linear(Rgb(0xfff4e4)),
        .shadowRange = view.focusDistance * 0.6f,
    };
}

}  // namespace

TexturePtr PhotographModel(const Builder& build, const ModelShot& shot) {
    return OnHiddenStage(build, [&](Object& model) { return PhotographModel(model, shot); });
}

TexturePtr PhotographModel(Object& model, const ModelShot& shot) {
    if (!Renderer::Current()) return Blank();
    const std::vector<Visual*> visuals = Visual::ShownBelow(model);
    const Quat rotation = Euler(shot.pitch, shot.yaw, 0);
    const std::vector<Vec3> points = PointsOf(visuals, rotation);
    if (points.empty()) Fail("{} has no mesh to photograph", model.Path());
    const View view = FrameModel(points, rotation, shot);
    return Shoot(visuals, view, shot.size, Backdrop::Transparent, StudioLight(view));
}

TexturePtr PhotographSetting(const Builder& build, const View& view, PixelSize size) {
    return OnHiddenStage(build,
                         [&](Object& root) { return Shoot(Visual::ShownBelow(root), view, size, Backdrop::Sky); });
}

TexturePtr PhotographWorld(const View& view, PixelSize size) {
    return Renderer::Current() ? Shoot(Visual::Shown(), view, size, Backdrop::Sky) : Blank();
}

void SavePng(const Texture& picture, const std::string& path) {
    std::vector<std::uint8_t> straight = picture.pixels;
    // Undoes premultiplied alpha, since PNG stores straight colour: 64 at alpha 128 becomes 64 *
    // 255 / 128 = 127. The clamp catches colour above its alpha, such as 200 at alpha 100. `i | 3`
    // is the alpha byte of the same pixel.
    for (size_t i = 0; i < straight.size(); ++i) {
        const int alpha = picture.pixels[i | 3];
        if (i % 4 != 3 && alpha > 0 && alpha < 255) straight[i] = std::min(straight[i] * 255 / alpha, 255);
    }
    // The surface borrows the pixels, so `straight` must outlive it; declared first, it is
    // destroyed last.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), picture.width, picture.height, 32, 4 * picture.width,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) Fail("cannot write {}: {}", path, SDL_GetError());
}

}  // namespace engine
