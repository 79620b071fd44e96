/*
 * Draws small scenes into an off-screen window and checks the colours of single pixels in the
 * frames read back. The fixture sets up a window, a renderer, a camera and a dark sky with one
 * slanting sun; a test puts objects into the world, draws, and looks at the pixel where a place in
 * the world lands. Time moves only when a test ticks the world, so particles, trails and destroyed
 * objects need a tick before the next drawing shows the change. The larger fixture repeats this at
 * window size to measure how smooth edges are, and the photograph tests check pictures made apart
 * from the frame.
 */
#include "engine/geometry/MeshBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Photograph.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scenery.h"
#include "engine/render/Trail.h"
#include "platform/Window.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using test::IsNear;

constexpr PixelSize Size{320, 180};
constexpr Color Red = Rgb(0xff0000);
constexpr Color Green = Rgb(0x00ff00);
constexpr Color Blue = Rgb(0x0000ff);

// Rows count from the top and each pixel takes four bytes. In a picture 320 wide, pixel 237 of row
// 51 starts at byte 4 * (51 * 320 + 237) = 66228. The division brings the channels to the range 0
// to 1.
Vec4 PixelOf(const Texture& picture, int x, int rowFromTop) {
    const auto* pixel = &picture.pixels.at(4 * (rowFromTop * picture.width + x));
    return Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
}

// Compares colour without alpha, within 0.03, which is about 8 of 255 steps, so small rounding
// differences in the drawing do not matter.
auto Shows(Color color) {
    return IsNear(Vec3(color.r, color.g, color.b), 0.03f);
}

/// Two metres square, facing the camera.
MeshPtr Square() {
    MeshBuilder mesh;
    mesh.Polygon({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    return mesh.Build();
}

MeshPtr Block(Vec3 size) {
    MeshBuilder mesh;
    mesh.Box({.size = size});
    return mesh.Build();
}

MaterialPtr Unlit(Color color, Blend blend = Blend::Opaque) {
    return MakeMaterial({.color = color, .shading = Shading::Unlit, .blend = blend});
}

/// A camera ten metres before the origin, under a black sky.
class PictureTest : public test::WorldTest {
protected:
    explicit PictureTest(PixelSize size = Size) : window({.size = size, .offScreen = true}) {
        window.PollEvents();
        const Atmosphere night{.zenith = Black, .horizon = Black, .skyFill = Rgb(0x404040), .clouds = 0, .sunSize = 0};
        environment = AddEnvironment(Object::Create("Air"), night, {.direction = {1, -1, 0}, .color = White});
    }

    Texture Draw() {
        renderer.DrawFrame();
        return renderer.ReadFrame();
    }

    // Screen places count y from the bottom and pictures count rows from the top, hence the flip:
    // y 0 is row 179. The flip uses the constant Size, so this holds only for a window of that
    // size; each call also draws a new frame.
    Vec3 ColorAt(Vec3 place) {
        const glm::ivec2 pixel = camera.WorldToScreen(place);
        return PixelOf(Draw(), pixel.x, Size.y - 1 - pixel.y);
    }

    static Object& Put(Vec3 place, MeshPtr mesh, MaterialPtr material = nullptr) {
        return AddMesh(Object::Create("Thing", place), std::move(mesh), {std::move(material)}).Owner();
    }

    // Members are built in this order and destroyed in reverse, so the window exists before the
    // renderer and outlives it.
    platform::Window window;
    Renderer renderer;
    Camera& camera = Object::Create("Camera", {0, 0, -10}).Add<Camera>();
    Ref<Environment> environment;
};

TEST_F(PictureTest, XRunsRightYRunsUpAndOnlyOutsidesAreSeen) {
    Object& square = Put({4, 2, 0}, Square(), Unlit(Red));
    // The middle of the picture is 160, 90. Four metres right and two up land 77 pixels right and
    // 39 above it, about 19 pixels to the metre at this distance.
    EXPECT_THAT(Vec3(PixelOf(Draw(), 237, 51)), Shows(Red));
    EXPECT_THAT(camera.ScreenToWorld(camera.WorldToScreen({4, 2, 0})), IsNear(Vec3(4, 2, 0), 1e-3f));

    // The square is its own mirror image, so the negative scale changes nothing but the winding of
    // its triangles. Culling that ignored the sign of the scale would make it vanish.
    square.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(ColorAt({4, 2, 0}), Shows(Red)) << "a mirror image keeps its outside";
    // Half a turn about y shows the camera the back, which is not drawn, so the black sky appears.
    square.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(ColorAt({4, 2, 0}), Shows(Black));
}

TEST_F(PictureTest, TheSunCastsShadowsAndALampLightsThem) {
    camera.Owner().SetPosition({0, 8, -8}).LookAt(Vec3(0));
    // The block is one metre thick and centred half a metre down, so its upper face lies at height
    // 0, where the colours are read.
    Put({0, -0.5f, 0}, Block({30, 1, 30}));
    // The sun shines along (1, -1, 0): a ray through the roof at (-3, 3) comes down at (0, 0). The
    // origin therefore lies in shadow and keeps only the sky fill, while (3, 0, 0) is in full sun.
    auto& roof = *Put({-3, 3, 0}, Block({2, 0.2f, 2})).Get<MeshRenderer>();
    for (int level = 0; level <= Screen::BestQuality; ++level) {
        Screen::SetQualityLevel(level);
        EXPECT_THAT(ColorAt({0, 0, 0}), Shows(Rgb(0x404040))) << "quality " << level;
        EXPECT_GT(ColorAt({3, 0, 0}).r, 0.8f) << "quality " << level;
    }

    // The lamp hangs below the roof, so it reaches the shaded spot. Green rises while red stays
    // low, which tells lamplight from sunlight; red returns only once the roof stops casting its
    // shadow.
    AddLight(Object::Create("Lamp", {0, 1, 0}), {.color = Green});
    EXPECT_GT(ColorAt({0, 0, 0}).g, 0.8f);
    EXPECT_LT(ColorAt({0, 0, 0}).r, 0.3f);
    roof._castsShadow = false;
    EXPECT_GT(ColorAt({0, 0, 0}).r, 0.8f);
}

TEST_F(PictureTest, BlendedThingsAreLayeredByDistance) {
    // The nearer square is put first, so drawing in order of creation would fail. Blue over black
    // gives (0, 0, 0.5), and red over that gives (0.5, 0, 0.25); the reverse order would give
    // (0.25, 0, 0.5).
    Put({0, 0, -1}, Square(), Unlit(Red.WithAlpha(0.5f), Blend::Transparent));
    Put({0, 0, 1}, Square(), Unlit(Blue.WithAlpha(0.5f), Blend::Transparent));
    EXPECT_THAT(ColorAt(Vec3(0)), Shows({0.5f, 0, 0.25f}));

    // The particle sits between the squares and adds its light: (0, 0, 0.5) becomes (0, 1, 0.5),
    // and the red square in front halves that to (0.5, 0.5, 0.25). Covering instead of adding
    // would lose the blue.
    AddParticles(Object::Create("Smoke"),
                 {.glow = 1, .burst = 1, .speed = 0, .size = 2, .color = Green, .endTint = White});
    Tick();
    EXPECT_THAT(ColorAt(Vec3(0)), Shows({0.5f, 0.5f, 0.25f}));
}

TEST_F(PictureTest, AnOwnMaterialChangesOneRendererOnly) {
    const MaterialPtr shared = Unlit(Red);
    Put({-3, 0, 0}, Square(), shared);
    auto& other = *Put({3, 0, 0}, Square(), shared).Get<MeshRenderer>();
    const MaterialPtr own = other.OwnMaterial();
    // A second call must keep the material made by the first. Otherwise the emission set through
    // the earlier pointer would not reach the renderer.
    other.OwnMaterial();
    own->emission = Green;
    EXPECT_THAT(ColorAt({-3, 0, 0}), Shows(Red));
    EXPECT_THAT(ColorAt({3, 0, 0}), Shows({1, 1, 0}));
}

TEST_F(PictureTest, ASceneIsDrawnWithoutTouchingTheFrameThatIsStillToBeShown) {
    Object& square = Put({-3, 0, 0}, Square(), Unlit(Red));
    // Reads the finished frame without drawing. ColorAt cannot be used here, since its own
    // DrawFrame would replace the very frame being watched.
    const auto shownAt = [&](Vec3 place) {
        const glm::ivec2 pixel = camera.WorldToScreen(place);
        return Vec3(PixelOf(renderer.ReadFrame(), pixel.x, Size.y - 1 - pixel.y));
    };
    renderer.DrawFrame();
    square.SetPosition({3, 0, 0});
    renderer.DrawScene();
    // As a painter may, to show a model for the first time.
    PhotographWorld(camera.GetView(), Size);
    EXPECT_THAT(shownAt({-3, 0, 0}), Shows(Red));
    EXPECT_THAT(shownAt({3, 0, 0}), Shows(Black));
    // Only now does the scene drawn after the move become the frame: the square disappears on the
    // left and appears on the right.
    renderer.Compose();
    EXPECT_THAT(shownAt({-3, 0, 0}), Shows(Black));
    EXPECT_THAT(shownAt({3, 0, 0}), Shows(Red));
}

TEST_F(PictureTest, WarmingUpTheShadersLeavesTheFrameAsItWas) {
    Put({0, 0, 0}, Square(), Unlit(Red));
    const Texture before = Draw();
    int steps = 0;
    while (renderer.WarmUp()) ++steps;
    // Without at least one step, the comparison below would prove nothing about warming up.
    EXPECT_GT(steps, 0);
    EXPECT_EQ(renderer.ReadFrame().pixels, before.pixels);
}

TEST_F(PictureTest, SceneryCostsOnlyWhatIsInViewAndIsFreedWithItsObject) {
    const MeshPtr square = Square();
    const MaterialPtr material = Unlit(White);
    auto& scenery = Object::Create("Scenery").Add<Scenery>();
    for (int tile = 0; tile < 5000; ++tile) {
        const float x = 4.f * tile;
        // Tiles stand 4 m apart, from 0 to 19996 m, and turn from red to blue at 5000 m. The
        // mirrored scale checks that merged pieces keep their outsides too.
        scenery.Add({square, {material}, {x, 0, 0}, NoRotation, {-1, 1, 1}, x < 5000 ? Red : Blue});
    }
    // The square reaches one metre to each side, so scaled by 9000 this piece spans 1000 to 19000
    // m. At 16000 m the camera is 6000 m from its middle and must still see it.
    scenery.Add({square, {material}, {10000, 3, 0}, NoRotation, {9000, 0.5f, 1}, Green});

    EXPECT_THAT(ColorAt({4, 0, 0}), Shows(Red));
    // Travels to 16000 m in 33 views, drawing at each, so that meshes cached along the way would
    // pile up if those out of view were not dropped.
    for (int view = 0; view <= 32; ++view) {
        camera.Owner().SetPosition({500.f * view, 0, -10});
        Draw();
    }
    EXPECT_THAT(ColorAt({16000, 0, 0}), Shows(Blue));
    EXPECT_THAT(ColorAt({16000, 3, 0}), Shows(Green)) << "a long piece is seen far from its middle";
    EXPECT_LT(renderer.GetStatistics().triangles, 50u);
    EXPECT_LT(renderer.GetStatistics().cachedMeshes, 30u);

    scenery.Owner().Destroy();
    // Destruction is carried out by the tick, and the drawing after it brings the statistics up to
    // date.
    Tick();
    Draw();
    EXPECT_EQ(renderer.GetStatistics().cachedMeshes, 0u);
}

TEST_F(PictureTest, AFlashShorterThanAFrameIsSeenInTheFrameThatPlaysIt) {
    auto& flash = AddParticles(Object::Create("Muzzle"),
                               {.glow = 1, .burst = 1, .playOnEnable = false, .life = 0.01f, .size = 2});
    // A call with no delay runs within the next tick. The particle lives 0.01 s, so ageing it by
    // the whole frame at once would remove it before it was ever drawn.
    flash.Invoke("Play", &ParticleSystem::Play, 0);
    Tick();
    EXPECT_THAT(ColorAt(Vec3(0)), Shows(White));
    Tick();
    EXPECT_THAT(ColorAt(Vec3(0)), Shows(Black));
}

TEST_F(PictureTest, ASettingIsPhotographedUnderItsOwnSky) {
    Put(Vec3(0), Square(), Unlit(Red));
    // The world holds a red square in the middle and the setting a green one up to the right, so
    // each picture shows whether anything leaked in from the other.
    const auto build = [](Object& setting) {
        AddEnvironment(setting, {.zenith = Blue, .horizon = Blue, .clouds = 0, .sunSize = 0});
        setting.Add<Scenery>().Add({Square(), {Unlit(Green)}, {4, 2, 0}});
    };
    const TexturePtr setting = PhotographSetting(build, camera.GetView(), Size);
    EXPECT_THAT(Vec3(PixelOf(*setting, 160, 90)), Shows(Blue));
    EXPECT_THAT(Vec3(PixelOf(*setting, 237, 51)), Shows(Green));
    // Taken after the setting, this also shows that the setting's blue sky and green square did
    // not stay behind in the world.
    const TexturePtr scene = PhotographWorld(camera.GetView(), Size);
    EXPECT_THAT(Vec3(PixelOf(*scene, 160, 90)), Shows(Red));
    EXPECT_THAT(Vec3(PixelOf(*scene, 237, 51)), Shows(Black));
}

TEST_F(PictureTest, ATrailFollowsItsObjectAndFades) {
    Object& spark = Object::Create("Spark", {-5, 0, 0});
    AddTrail(spark, {.time = 1, .width = 1, .endWidth = 1, .color = Green});
    // Ten steps of a metre lead from -5 to 5 and pass the origin at the fifth, so the place read
    // below lies on the trail, well behind the object.
    for (int i = 0; i < 10; ++i) {
        spark.SetPosition(spark.Position() + AxisX);
        Tick();
    }
    EXPECT_GT(ColorAt(Vec3(0)).g, 0.7f);
    // The trail lasts one second, so after another second at rest even its newest part has faded.
    RunFor(1);
    EXPECT_THAT(ColorAt(Vec3(0)), Shows(Black));
}

TEST_F(PictureTest, PaintersAreClippedAndFollowTheirTextures) {
    // The panel is not handed to the renderer: constructing a Painter is enough for its
    // PaintScreen to be called.
    struct Panel : Painter {
        std::shared_ptr<Texture> texture = std::make_shared<Texture>(Texture{1, 1, {255, 0, 0, 255}});
        void PaintScreen(DrawList& list) override {
            // The triangle covers 100 pixels from the bottom left corner, but the clip rectangle
            // leaves 20. The point 10 up is inside both; the point 30 up is inside the triangle
            // alone and must stay black.
            list.batches.push_back({texture, Vec4(0, 0, 20, 20), {{{0, 0, 0}}, {{100, 0, 0}}, {{0, 100, 0}}}});
        }
    } panel;
    EXPECT_THAT(Vec3(PixelOf(Draw(), 10, Size.y - 10)), Shows(Red));
    EXPECT_THAT(Vec3(PixelOf(Draw(), 10, Size.y - 30)), Shows(Black));

    panel.texture->pixels = {0, 0, 255, 255};
    // The pixels change in place under the same pointer, so the raised revision is what marks the
    // texture as changed.
    ++panel.texture->revision;
    EXPECT_THAT(Vec3(PixelOf(Draw(), 10, Size.y - 10)), Shows(Blue));
}

TEST_F(PictureTest, APictureThatKeepsRowRevisionsHasOnlyItsChangedRowsUploadedAgain) {
    struct Panel : Painter {
        // Two rows, red over green, drawn over the 100 pixels square at the bottom left.
        std::shared_ptr<Texture> texture =
            std::make_shared<Texture>(Texture{1, 2, {255, 0, 0, 255, 0, 255, 0, 255}, 0, {0, 0}});
        void PaintScreen(DrawList& list) override {
            // Texture rows run downwards and screen heights upwards, so y is turned round: row 0,
            // the red one, ends up at the top.
            const auto corner = [](float x, float y) { return DrawList::Vertex{{100 * x, 100 * (1 - y), 0}, {x, y}}; };
            list.batches.push_back(
                {texture, {}, {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 0), corner(1, 1), corner(0, 1)}});
        }
    } panel;
    const auto rows = [&] {
        const Texture picture = Draw();
        return std::pair{Vec3(PixelOf(picture, 50, Size.y - 90)), Vec3(PixelOf(picture, 50, Size.y - 10))};
    };
    EXPECT_THAT(rows().first, Shows(Red));
    EXPECT_THAT(rows().second, Shows(Green));

    // The revision is raised before it is copied into the row, so the changed row carries the new
    // number and the other keeps 0. With one pixel per row, the second row starts at byte 4.
    ++panel.texture->revision;
    std::ranges::copy(std::array<std::uint8_t, 4>{0, 0, 255, 255}, panel.texture->pixels.begin() + 4);
    panel.texture->rowRevisions[1] = panel.texture->revision;
    const auto [top, bottom] = rows();
    EXPECT_THAT(top, Shows(Red));
    EXPECT_THAT(bottom, Shows(Blue));
}

/// As large as a game's window, so that the scene is drawn smaller than the screen and enlarged, as it is in play.
class FullPictureTest : public PictureTest {
protected:
    FullPictureTest() : PictureTest({1280, 720}) {}

    /// How far, in pixels, a long edge of a slanted white square in the middle strays from a straight line: how much it
    /// steps.
    static float Steps(const Texture& picture) {
        // Where each column first crosses from black to white, to a fraction of a pixel.
        std::vector<Vec2> crossings;
        // These 160 columns around the middle lie within a single edge of the square, clear of its
        // corners, so one straight line can fit all the crossings.
        for (int x = 560; x < 720; ++x) {
            for (int y = 1; y < picture.height; ++y) {
                const float above = PixelOf(picture, x, y - 1).r, below = PixelOf(picture, x, y).r;
                if (above < 0.5f && below >= 0.5f) {
                    // Interpolates to the height where the brightness is one half. With 0.2 above
                    // and 0.8 at row 300, the crossing is 300 - 0.3 / 0.6 = 299.5.
                    crossings.emplace_back(x, static_cast<float>(y) - (below - 0.5f) / (below - above));
                    break;
                }
            }
        }
        EXPECT_EQ(crossings.size(), 160u);
        // The least-squares line through them, and the spread about it.
        Vec2 mean(0);
        for (const Vec2 crossing : crossings) mean += crossing / static_cast<float>(crossings.size());
        float slope = 0, run = 0;
        for (const Vec2 crossing : crossings) {
            slope += (crossing.x - mean.x) * (crossing.y - mean.y);
            run += (crossing.x - mean.x) * (crossing.x - mean.x);
        }
        slope /= run;
        float spread = 0;
        for (const Vec2 crossing : crossings) {
            const float off = crossing.y - mean.y - slope * (crossing.x - mean.x);
            spread += off * off / static_cast<float>(crossings.size());
        }
        // The root of the mean squared distance from the line, measured vertically, in pixels of
        // the picture.
        return std::sqrt(spread);
    }
};

TEST_F(FullPictureTest, SlantedEdgesAreSmoothedAtEveryQuality) {
    Put(Vec3(0), Square(), Unlit(White)).SetLocalScale(Vec3(3)).SetEulerAngles({0, 0, 15});
    for (int quality = 0; quality <= Screen::BestQuality; ++quality) {
        Screen::SetQualityLevel(quality);
        Screen::OnSetQuality(quality);
        const Texture picture = Draw();
        // An edge left as drawn strays evenly across one pixel of the scene.
        const float scenePixel = static_cast<float>(Screen::Size().y) / static_cast<float>(Screen::SceneSize().y);
        // An even spread over a width w has a deviation of w / sqrt(12). If 480 scene lines fill
        // 720 screen lines, a scene pixel is 1.5 screen pixels, and the limit is 0.8 * 1.5 / 3.46,
        // about 0.35.
        EXPECT_LT(Steps(picture), 0.8f * scenePixel / std::sqrt(12.f)) << quality;

        int between = 0;
        for (size_t i = 0; i < picture.pixels.size(); i += 4)
            between += picture.pixels[i] > 30 && picture.pixels[i] < 225;
        constexpr int Perimeter = 1840;  // pixels
        // Blurring would pass the test above as well, so grey pixels are limited to an average of
        // three for each pixel of edge length, 5520 in all.
        EXPECT_LT(between, Perimeter * 3) << quality << ": blurred rather than smoothed";
    }
}

TEST_F(PictureTest, AModelIsPhotographedAloneAndFillsItsFrame) {
    struct MustNotWake : Component {
        void Awake() override { ADD_FAILURE(); }
    };
    // Stands in the world just in front of where the model is built, so any blue in the photograph
    // would mean that the world was drawn too.
    Put({100, 0, -1}, Square(), Unlit(Blue));
    const int entities = Entity::LiveCount();
    const auto build = [](Object& model) {
        model.Add<MustNotWake>();
        AddMesh(model.CreateChild("Body", {100, 0, 0}), Square(), {Unlit(Red)});
        // Inactive and nearer than the body, it would hide the red square if the photograph
        // ignored activity.
        AddMesh(model.CreateChild("Spare", {100, 0, -1}).SetActive(false), Square(), {Unlit(Green)});
    };
    const TexturePtr picture = PhotographModel(build, {.size = {200, 100}, .yaw = 0, .pitch = 0});
    // The model is square and the picture twice as wide as high, so the height decides the scale
    // and the body fills columns 50 to 150 but for a narrow margin. Corners just inside are red;
    // points just outside are fully transparent.
    for (const auto& [x, y] : {std::pair{56, 6}, {143, 93}}) EXPECT_EQ(PixelOf(*picture, x, y), Vec4(1, 0, 0, 1));
    for (const auto& [x, y] : {std::pair{50, 50}, {100, 1}}) EXPECT_EQ(PixelOf(*picture, x, y), Vec4(0));
    Tick();
    // After a tick the number of live entities is as before, so the photographed model has not
    // stayed in the world.
    EXPECT_EQ(Entity::LiveCount(), entities);
}

TEST_F(PictureTest, APhotographIsDrawnLargerAndShrunkSoThatItsSlantedEdgesAreSmooth) {
    const auto build = [](Object& model) {
        AddMesh(model.CreateChild("Diamond").SetLocalEulerAngles({0, 0, 45}), Square(), {Unlit(Red)});
    };
    const TexturePtr picture = PhotographModel(build, {.size = {120, 120}, .yaw = 0, .pitch = 0});
    int partlyCovered = 0;
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            const Vec4 pixel = PixelOf(*picture, x, y);
            // Each channel is a mean of the same samples, so red, premultiplied, stays equal to the coverage.
            EXPECT_NEAR(pixel.r, pixel.a, 1.5f / 255) << x << ", " << y;
            // With one sample per pixel, alpha would be either 0 or 1 and this count would stay at
            // zero.
            if (pixel.a > 0.05f && pixel.a < 0.95f) ++partlyCovered;
        }
    }
    // Four edges, each crossing some ninety rows of the picture.
    EXPECT_GT(partlyCovered, 4 * 60);
}

}  // namespace
}  // namespace engine
