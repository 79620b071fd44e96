#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/render/gl/UpscalePass.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

Renderer* current = nullptr;

template <class Paint>
DrawList Gather(Paint&& paint) {
    DrawList list;
    // By index, because painting may bring another painter into being.
    for (size_t i = 0; i < Painter::All().size(); ++i) {  // NOLINT(modernize-loop-convert)
        Guard(nullptr, "Paint", [&] { paint(*Painter::All()[i], list); });
    }
    return list;
}

/// Each pixel is the mean of `factor` by `factor`. Summed a row of the large picture at a time, which reads it in
/// order.
Texture Shrunk(const Texture& large, int factor) {
    Texture small{large.width / factor, large.height / factor};
    const size_t smallRow = size_t{4} * small.width;
    small.pixels.resize(smallRow * small.height);
    std::vector<int> sums(smallRow);
    for (int y = 0; y < small.height; ++y) {
        std::ranges::fill(sums, 0);
        for (int row = y * factor; row < (y + 1) * factor; ++row) {
            const std::uint8_t* pixel = &large.pixels[size_t{4} * row * large.width];
            for (size_t sum = 0; sum < smallRow; sum += 4) {
                for (int i = 0; i < factor; ++i, pixel += 4) {
                    for (int channel = 0; channel < 4; ++channel) sums[sum + channel] += pixel[channel];
                }
            }
        }
        const int share = factor * factor;
        std::uint8_t* out = &small.pixels[smallRow * y];
        for (size_t i = 0; i < smallRow; ++i) out[i] = static_cast<std::uint8_t>(sums[i] / share);
    }
    return small;
}

}  // namespace

struct Renderer::Passes {
    gl::GpuCache cache;
    gl::ScenePass scene{cache};
    gl::FlatPass flat{cache};
    gl::UpscalePass upscale;
    /// Taken in turn, so that a scene can be drawn while the one before is still being enlarged onto the screen.
    std::array<gl::RenderTarget, 2> sceneTargets;
    size_t sceneTarget = 0;
    bool multisamples = !gl::IsSoftwareRasteriser();
    size_t warmUpStage = 0;
    size_t warmUpStep = 0;  ///< within the stage
    Statistics statistics;

    /// What the drawn scene leaves for the screen.
    struct Composition {
        DrawList interface;
        std::optional<Mat4> worldToClip;  ///< none without a camera
        DrawList marks;
    } composition;

    gl::RenderTarget& SceneTarget() { return sceneTargets[sceneTarget]; }

    void BindSceneTarget() { SceneTarget().Bind(Screen::SceneSize(), multisamples ? CurrentQuality().samples : 1); }

    void DrawView(const View& view) {
        const DrawList signs = Gather([&](Painter& painter, DrawList& list) { painter.PaintInWorld(list, view); });
        composition.marks = Gather([&](Painter& painter, DrawList& list) { painter.PaintOverWorld(list, view); });
        composition.worldToClip = view.Matrix();
        const RenderQueue queue(Visual::Shown(), view, CurrentQuality());
        Count(queue);

        scene.DrawShadows(queue);
        sceneTarget = 1 - sceneTarget;
        BindSceneTarget();
        scene.Draw(queue, Backdrop::Sky);
        flat.Draw(signs, view.Matrix(), gl::Depth::Test);
    }

    void Compose() {
        if (composition.worldToClip) {
            upscale.Draw(SceneTarget(), Screen::Size(), CurrentQuality().fineEdges);
            flat.Draw(composition.marks, *composition.worldToClip, gl::Depth::Ignore);
        } else {
            gl::BindScreen(Screen::Size());
            gl::Clear(Black);
        }
        const Vec2 size = Screen::Size();
        flat.Draw(composition.interface, glm::ortho(0.f, size.x, 0.f, size.y), gl::Depth::Ignore);
        composition = {};
    }

    static constexpr size_t WarmUpStages = 3;

    /// Draws `step` of a stage; false, drawing nothing, once the stage has no such step.
    bool WarmUp(size_t stage, size_t step) {
        switch (stage) {
            case 0:
                scene.DrawShadows(RenderQueue({}, {}, CurrentQuality()));
                BindSceneTarget();
                return scene.WarmUp(step);
            case 1:  // signs
                BindSceneTarget();
                return flat.WarmUp(step, gl::Depth::Test);
            default:  // the interface
                gl::BindScreen(Screen::Size());
                return flat.WarmUp(step, gl::Depth::Ignore);
        }
    }

    void Count(const RenderQueue& queue) {
        statistics.drawCalls = queue.casters.size() + queue.opaque.size() + queue.blended.size();
        for (const auto* surfaces : {&queue.opaque, &queue.blended}) {
            for (const auto& surface : *surfaces) statistics.triangles += surface.Triangles();
        }
    }
};

Renderer::Renderer() {
    if (current) Fail("only one Renderer can exist at a time");
    _passes = std::make_unique<Passes>();
    current = this;
}

Renderer::~Renderer() {
    current = nullptr;
}

Renderer* Renderer::Current() {
    return current;
}

void Renderer::DrawFrame() {
    DrawScene();
    Compose();
}

void Renderer::DrawScene() {
    Passes& passes = *_passes;
    // Painters come before any drawing: one may photograph a model for a sprite that it shows for the first time.
    passes.composition = {Gather([](Painter& painter, DrawList& list) { painter.PaintScreen(list); })};
    passes.cache.DropUnused();
    passes.statistics = {};
    if (const Ref<Camera> camera = Camera::Main()) passes.DrawView(camera->GetView());
}

void Renderer::Compose() {
    _passes->Compose();
}

Texture Renderer::ReadFrame() {
    gl::BindScreen(Screen::Size());
    Texture frame = gl::ReadPixels(Screen::Size());
    for (size_t alpha = 3; alpha < frame.pixels.size(); alpha += 4) frame.pixels[alpha] = 255;
    return frame;
}

Texture Renderer::DrawPicture(const RenderQueue& queue, PixelSize size, Backdrop backdrop) {
    constexpr int LargestSide = 2048;  // what every OpenGL ES 3.0 device can draw to
    const int factor = std::clamp(LargestSide / std::max(size.x, size.y), 1, size.y <= 256 ? 3 : 2);
    _passes->cache.DropUnused();
    _passes->scene.DrawShadows(queue);
    gl::RenderTarget target;
    target.Bind(size * factor);
    _passes->scene.Draw(queue, backdrop);
    return Shrunk(gl::ReadPixels(size * factor), factor);
}

bool Renderer::WarmUp() {
    Passes& passes = *_passes;
    // A stage that has no step left hands over to the next, so that each call draws once.
    for (; passes.warmUpStage < Passes::WarmUpStages; ++passes.warmUpStage, passes.warmUpStep = 0) {
        if (passes.WarmUp(passes.warmUpStage, passes.warmUpStep++)) return true;
    }
    return false;
}

void Renderer::Flush() {
    glFlush();
}

void Renderer::Finish() {
    glFinish();
}

Renderer::Statistics Renderer::GetStatistics() const {
    Statistics statistics = _passes->statistics;
    statistics.cachedMeshes = _passes->cache.MeshCount();
    statistics.cachedTextures = _passes->cache.TextureCount();
    return statistics;
}

}  // namespace engine
