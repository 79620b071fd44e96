/*
 * Tests the parts of rendering that can be judged without drawing: scene sizes, the playing time
 * of effects, the choice of main camera and what enters the render queue. The queue tests build a
 * queue for a given view, submit a renderer or scenery to it, and look at the meshes or triangles
 * that arrive. The suite's name is an alias of the plain world fixture, so no window or renderer
 * is set up.
 */
#include "engine/geometry/MeshBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Photograph.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Scenery.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using WithoutScreenTest = test::WorldTest;

// Three indices make a triangle. Only the first slot is counted, and a mesh without slots throws.
size_t TrianglesOf(const Mesh& mesh) {
    return mesh.slots.at(0).size() / 3;
}

TEST_F(WithoutScreenTest, TheUpscalerModeDecidesTheSceneSize) {
    using enum UpscalerMode;
    // UltraPerformance halves 1080 lines to 540 but stops at 480 for a 720-line screen;
    // Performance takes two thirds of 2160 and stops at 720. The 360-line screen shows that the
    // scene is never made larger than the screen in reaching those limits.
    const std::tuple<PixelSize, UpscalerMode, PixelSize> cases[] = {
        {{1280, 720}, UltraPerformance, {853, 480}},   {{1280, 720}, Performance, {1280, 720}},
        {{2400, 1080}, UltraPerformance, {1200, 540}}, {{2400, 1080}, Performance, {1600, 720}},
        {{3840, 2160}, Performance, {2560, 1440}},     {{2400, 1080}, Native, {2400, 1080}},
        {{640, 360}, UltraPerformance, {640, 360}},
    };
    for (const auto& [screen, mode, scene] : cases) {
        Screen::SetSize(screen);
        Screen::SetUpscaler(mode);
        EXPECT_EQ(Screen::SceneSize(), scene) << screen.y << " lines, mode " << static_cast<int>(mode);
    }
}

TEST_F(WithoutScreenTest, AnEffectPlaysUntilItsLastLayerHasDied) {
    Object& effect = Object::Create("Explosion");
    auto& flash = AddParticles(effect, {.burst = 1, .playOnEnable = false, .life = 0.2f});
    auto& smoke =
        AddParticles(effect.CreateChild("Smoke"), {.rate = 9, .duration = 1, .playOnEnable = false, .life = {1, 2}});
    EXPECT_FALSE(flash.IsPlaying());

    flash.Play();
    // The smoke emits for 1 s and its particles live up to 2 s, so the effect ends at 3 s: 2.9 s
    // is just before that and 3.1 s just after. The flash itself is over after 0.2 s, so its
    // answer covers the child's layer.
    RunFor(2.9f);
    EXPECT_TRUE(flash.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(flash.IsPlaying());

    smoke._options.loop = true;
    flash.Play();
    RunFor(10);
    // A looping layer ends only when stopped, and the particles already out live on for up to 2 s.
    // Hence the checks at 1.9 and 2.1 s.
    flash.Stop();
    RunFor(1.9f);
    EXPECT_TRUE(flash.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(flash.IsPlaying());

    flash.Play();
    // Switching the object off ends the effect at once, and since it does not play on enabling,
    // switching it on does not restart it.
    effect.SetActive(false).SetActive(true);
    EXPECT_FALSE(flash.IsPlaying());
}

TEST_F(WithoutScreenTest, TheMainCameraIsTheOneEnabledLast) {
    auto& first = Object::Create("First").Add<Camera>();
    auto& second = Object::Create("Second").Add<Camera>();
    EXPECT_EQ(Camera::Main().Get(), &second);
    second.Owner().Destroy();
    Tick();
    EXPECT_EQ(Camera::Main().Get(), &first);
}

TEST_F(WithoutScreenTest, AFarMeshStandsInFarOffAndWhatIsTooSmallToSeeIsLeftOut) {
    const auto triangle = [](float size) {
        auto mesh =
            std::make_shared<Mesh>(Mesh{{{{-size, -size, 0}}, {{0, size, 0}}, {{size, -size, 0}}}, {{0, 1, 2}}});
        // The mesh is put together by hand here, without a builder, so its bounds are set by hand
        // as well.
        mesh->bounds = {Vec3(-size, -size, 0), Vec3(size, size, 0)};
        return mesh;
    };
    const MeshPtr near = triangle(0.5f), far = triangle(0.4f);
    auto& renderer = AddMesh(Object::Create("Coin"), near);
    renderer._farMesh = far;
    renderer._farDistance = 20;
    renderer._castsShadow = false;
    const View view{.fieldOfView = 60};
    // Every call starts a fresh queue, so the front entry can only come from this submission, and
    // null means that the renderer left itself out.
    const auto drawn = [&](float metres) -> const Mesh* {
        renderer.Owner().SetPosition({0, 0, metres});
        RenderQueue queue({}, view, Quality{});
        renderer.Submit(queue);
        return queue.opaque.empty() ? nullptr : queue.opaque.front().mesh->get();
    };
    EXPECT_EQ(drawn(10), near.get());
    EXPECT_EQ(drawn(30), far.get());
    // Through this lens, a metre square is two pixels of 720 lines about 440 m off.
    EXPECT_EQ(drawn(400), far.get());
    EXPECT_EQ(drawn(480), nullptr);
}

TEST_F(WithoutScreenTest, AMeshSeenSmallIsDrawnAndCastsItsShadowFromACoarseStandIn) {
    MeshBuilder builder;
    builder.Ellipsoid({.size = Vec3(2), .sides = 40});
    const MeshPtr ball = builder.Build();
    auto& renderer = AddMesh(Object::Create("Ball"), ball);
    // A copy, so that changing the threshold further down does not alter the shared table.
    Quality quality = Qualities[0];
    const View view{.fieldOfView = 60};
    Lighting sunny{.sunDirection = Normalized(Vec3(0.3f, -1, 0.5f)), .sunLight = Vec3(1)};
    // Quality and light are captured by reference, so later changes to them apply to the next
    // call. An empty queue makes at(0) throw instead of passing unnoticed.
    const auto queued = [&](float metres, float shadowRange) {
        renderer.Owner().SetPosition({0, 0, metres});
        sunny.shadowRange = shadowRange;
        RenderQueue queue({}, view, quality, sunny);
        renderer.Submit(queue);
        return std::pair{queue.opaque.at(0).mesh->get(), queue.casters.at(0).mesh->get()};
    };
    // The ball's bounds reach 1.7 m from its middle. Through this lens they cover 24 pixels of 720 lines 45 m off.
    // The lowest quality's shadow map reaches 60% of the sun's range, so that 1.7 m are 12 of its 512 texels.
    const auto [nearShown, nearShadow] = queued(10, 60);
    EXPECT_EQ(nearShown, ball.get());
    EXPECT_NE(nearShadow, ball.get());
    EXPECT_LT(TrianglesOf(*nearShadow), TrianglesOf(*ball) / 3);
    // At 60 m the ball covers about 18 pixels, fewer than the 24 it has at 45 m, so the coarse
    // mesh is now shown as well as used for the shadow.
    const auto [farShown, farShadow] = queued(60, 60);
    EXPECT_EQ(farShown, nearShadow) << "a stand-in is made once";
    EXPECT_EQ(farShadow, nearShadow);
    // A sharper shadow map shows the ball whole.
    EXPECT_EQ(queued(10, 10).second, ball.get());
    // Without a threshold, even distant detail is kept.
    quality.coarseBelow = 0;
    EXPECT_EQ(queued(60, 60).first, ball.get());
}

TEST_F(WithoutScreenTest, OfMergedSceneryOnlyThePiecesInViewAreDrawn) {
    auto square = std::make_shared<Mesh>(
        Mesh{{{{-0.5f, -0.5f, 0}}, {{-0.5f, 0.5f, 0}}, {{0.5f, 0.5f, 0}}, {{0.5f, -0.5f, 0}}}, {{0, 1, 2, 0, 2, 3}}});
    square->bounds = {Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 0)};
    auto& scenery = Object::Create("Scenery").Add<Scenery>();
    std::vector<Bounds> pieces;
    // Added out of order, into one chunk: sixty metres off, they are merged thirty metres wide.
    for (int i = 0; i < 31; ++i) {
        // As 7 and 31 share no factor, this visits each whole number from -15 to 15 once, out of
        // order: -15, -8, -1, 6, 13, -11 and so on.
        const float x = static_cast<float>((i * 7) % 31 - 15);
        scenery.Add({square, {}, {x, 0, 60}, NoRotation, Vec3(1), White, false});
        pieces.push_back({Vec3(x - 0.5f, -0.5f, 60), Vec3(x + 0.5f, 0.5f, 60)});
    }
    const auto drawnAndSeen = [&](float eyeX) {
        RenderQueue queue({}, View{.pose = {.position = {eyeX, 0, 0}}, .fieldOfView = 60}, Quality{});
        scenery.Submit(queue);
        size_t drawn = 0;
        for (const auto& surface : queue.opaque) drawn += surface.Triangles();
        // Counts the pieces that the same queue would see one by one. Each has two triangles, so
        // the doubled count is what merged scenery may draw at most.
        const auto seen = std::ranges::count_if(pieces, [&](const Bounds& piece) { return queue.Sees(piece); });
        return std::pair{drawn, 2 * static_cast<size_t>(seen)};
    };
    EXPECT_EQ(drawnAndSeen(0), std::pair(size_t{62}, size_t{62}));
    // The left edge of the view passes through the middle of the row.
    const auto [drawn, seen] = drawnAndSeen(61.6f);
    EXPECT_EQ(drawn, seen);
    // At 60 m the view reaches about 61.6 m to each side, so its left edge falls near x = 0. The
    // 16 pieces from 0 to 15 remain, or 32 triangles, between the two limits.
    EXPECT_LT(seen, 40u);
    EXPECT_GT(seen, 24u);
}

TEST_F(WithoutScreenTest, APhotographBuildsNothing) {
    // The callback fails the test if it runs. The result can still be dereferenced and is one
    // pixel wide.
    EXPECT_EQ(PhotographModel([](Object&) { ADD_FAILURE(); })->width, 1);
}

}  // namespace
}  // namespace engine
