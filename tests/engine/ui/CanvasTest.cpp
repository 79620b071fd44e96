/*
 * Tests where widgets end up on the screen and what they paint there. Objects are placed under the
 * fixture's canvas, then judged in one of three ways: by their screen box, by the triangles the
 * Stage puts in a draw list, or by blending those triangles pixel by pixel in software. Paint is
 * the cheap measure of geometry, while Coverage also counts the alpha of colours and textures. The
 * last test asks Inspection for the paths of faulty widgets instead. Positions are in canvas units
 * with y pointing up.
 */
#include "CanvasFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Plate.h"
#include "engine/ui/Stage.h"
#include "engine/ui/TargetIndicator.h"

namespace engine {
namespace {

using test::IsNear;
using testing::ElementsAre;
using testing::StartsWith;

class CanvasTest : public test::CanvasFixture {
protected:
    struct Painted {
        // Starts inside out, so that the first point becomes both corners. If nothing is painted
        // it stays that way.
        Box bounds{Vec2(1e6), Vec2(-1e6)};
        float area = 0;
        size_t triangles = 0;
    };

    // Paints the whole screen afresh, so whatever else is visible counts too. Overlapping
    // triangles add their areas twice, and the alpha of a sprite plays no part.
    static Painted Paint() {
        DrawList list;
        GetSystem<Stage>().PaintScreen(list);
        Painted painted;
        for (const DrawList::Batch& batch : list.batches) {
            const auto& v = batch.vertices;
            painted.triangles += v.size() / 3;
            for (size_t i = 0; i < v.size(); ++i) {
                const Vec2 point = v[i].position;
                painted.bounds = {glm::min(painted.bounds.min, point), glm::max(painted.bounds.max, point)};
                // Vertices come in threes without sharing, so a triangle is complete at i = 2, 5,
                // 8 and so on.
                if (i % 3 != 2) continue;
                painted.area +=
                    glm::length(glm::cross(v[i].position - v[i - 1].position, v[i].position - v[i - 2].position)) / 2;
            }
        }
        return painted;
    }

    /// How much of the screen is covered, from the alpha of every pixel within `box`, as the renderer would blend it.
    static float Coverage(const Box& box) {
        DrawList list;
        GetSystem<Stage>().PaintScreen(list);
        float covered = 0;
        // Rounds outwards, so that pixels the box only partly covers are sampled as well.
        const glm::ivec2 from = glm::floor(box.min), to = glm::ceil(box.max);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                float clear = 1;
                for (const DrawList::Batch& batch : list.batches) {
                    for (size_t i = 0; i + 2 < batch.vertices.size(); i += 3) {
                        // Layers multiply what they let through: two of alpha 0.5 leave 0.25 clear
                        // and so cover 0.75 of the pixel. The half added to x and y samples at the
                        // pixel's centre.
                        clear *= 1 - AlphaAt(batch, &batch.vertices[i], Vec2(x, y) + 0.5f);
                    }
                }
                covered += 1 - clear;
            }
        }
        return covered;
    }

    // Weighs the three corners by the areas of the triangles that the point forms with the
    // opposite sides, then blends colour and uv by those weights. Returns 0 outside the triangle.
    static float AlphaAt(const DrawList::Batch& batch, const DrawList::Vertex* triangle, Vec2 point) {
        const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
        const Vec2 a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
        // Twice the signed area. Dividing by it cancels the sign, so either winding gives weights
        // that are positive inside and add up to 1.
        const float whole = cross(b - a, c - a);
        // A triangle without area covers nothing, and would divide by zero below.
        if (whole == 0) return 0;
        const Vec3 weights =
            Vec3(cross(b - point, c - point), cross(c - point, a - point), cross(a - point, b - point)) / whole;
        if (glm::any(glm::lessThan(weights, Vec3(0)))) return 0;
        float alpha = 0;
        Vec2 uv{0};
        for (int corner = 0; corner < 3; ++corner) {
            alpha += weights[corner] * triangle[corner].color.a;
            uv += weights[corner] * triangle[corner].uv;
        }
        if (!batch.texture) return alpha;
        const Texture& texture = *batch.texture;
        // Takes the nearest texel. Without the clamp a uv of 1 in a texture 64 wide would read
        // column 64, one past the last.
        const glm::ivec2 texel = glm::clamp(glm::ivec2(uv * Vec2(texture.width, texture.height)), glm::ivec2(0),
                                            glm::ivec2(texture.width - 1, texture.height - 1));
        // Texels are four bytes each, with alpha as the fourth.
        return alpha * texture.pixels[4 * (texel.y * texture.width + texel.x) + 3] / 255.f;
    }
};

TEST_F(CanvasTest, AnchorsFollowTheShapeOfTheScreen) {
    Object& corner = Place(screen, "Corner", {-20, -10}, {100, 50}, Anchor::At(1, 1));
    // Stretched between the left and right edges, so its width of -40 is added to that of the
    // screen. Centred by its pivot, it runs from 20 to 940 on a screen 960 wide.
    Object& strip = Place(screen, "Strip", {0, 0}, {-40, 30}, {{0, 0}, {1, 0}, {0.5f, 0}});
    // A window dragged taller than 4:3 keeps its width and grows in height.
    const std::pair<PixelSize, Vec2> shapes[]{
        {{1024, 768}, {960, 720}}, {{2400, 1080}, {1600, 720}}, {{720, 1280}, {960, 1706.67f}}, {{1, 1}, {960, 960}}};
    for (const auto& [pixels, size] : shapes) {
        Screen::SetSize(pixels);
        EXPECT_THAT(Canvas::Size(), IsNear(size, 0.01f));
        EXPECT_FLOAT_EQ(Canvas::PixelsPerUnit() * size.x, static_cast<float>(pixels.x));
        // The corner's offset of (20, 10) and its size of (100, 50) add up to (120, 60) from the
        // top right.
        EXPECT_THAT(ScreenBox(corner).min, IsNear(size - Vec2(120, 60), 0.01f));
        EXPECT_THAT(ScreenBox(strip).max, IsNear(Vec2(size.x - 20, 30), 0.01f));
    }
}

TEST_F(CanvasTest, ARowSkipsHiddenChildrenAndGivesTheRestToThoseThatStretch) {
    // The two visible buttons and two gaps take 2 * 100 + 2 * 10 of the 500 units, which leaves
    // 280 for the filler, from 110 to 390. A hidden child that still took a gap would move these
    // edges.
    Object& row = Place(screen, "Row", {0, 0}, {500, 100});
    row.Add<Layout>()._spacing = Vec2(10);
    AddButton(row, "first", {0, 0});
    AddButton(row, "hidden", {0, 0}).Owner().SetActive(false);
    // Has no Rect and so no size of its own, which is what lets it stretch.
    Object& filler = row.CreateChild("Filler");
    Object& last = AddButton(row, "last", {0, 0}).Owner();
    EXPECT_EQ(ScreenBox(filler).min.x, 110);
    EXPECT_EQ(ScreenBox(filler).max.x, 390);
    EXPECT_EQ(ScreenBox(last).min.x, 400);
}

TEST_F(CanvasTest, FillsShowTheirShareFromTheirSide) {
    Image& image = Place(screen, "Gauge", {0, 0}, {100, 100}).Add<Image>();
    image._sprite = "ring";
    image._fillAmount = 0.25f;
    // A quarter of the square is 2500 in area whichever way it fills. Down starts at the top and
    // covers y from 75 to 100, hence the centre at 87.5; the two round fills start at twelve
    // o'clock and take the upper right or upper left quarter.
    const std::pair<FillDirection, Vec2> centres[] = {{FillDirection::Right, {12.5f, 50}},
                                                      {FillDirection::Down, {50, 87.5f}},
                                                      {FillDirection::Clockwise, {75, 75}},
                                                      {FillDirection::Anticlockwise, {25, 75}}};
    for (const auto& [direction, centre] : centres) {
        image._fillDirection = direction;
        EXPECT_NEAR(Paint().area, 2500, 1);
        EXPECT_THAT(Paint().bounds.Centre(), IsNear(centre, 0.1f));
    }
}

TEST_F(CanvasTest, APlateCoversItsShapeAndARoundOneTakesFewTrianglesAtAnySize) {
    struct Case {
        Vec2 size;
        Vec4 corners;
        float line;  ///< 0 for a filled plate
        float area;
    };
    constexpr float Lost = 1 - Pi / 4;  // of a corner's square, outside its arc
    // The areas follow from plain geometry. A radius of 200 on a plate 120 wide is cut to 60, so
    // with a line of 3 it becomes a ring between radii 60 and 57. For the line of 2, the straight
    // frame is 1040 - 16 = 1024, and its corners lose about 31 of that.
    const Case cases[] = {
        {{120, 120}, Vec4(60), 0, Pi * 60 * 60},
        {{120, 120}, Vec4(200), 3, Pi * (60 * 60 - 57 * 57)},
        {{200, 60}, Vec4(30), 0, 200 * 60 - 4 * Lost * 30 * 30},
        {{200, 60}, Vec4(10), 2, 2 * (200 + 60) * 2 - 4 * 2 * 2 - 4 * Lost * (10 * 10 - 8 * 8)},
        {{200, 60}, {20, 20, 0, 0}, 0, 200 * 60 - 2 * Lost * 20 * 20},
        {{200, 60}, Vec4(0), 0, 200 * 60},
    };
    for (const Case& shape : cases) {
        Object& object = Place(screen, "Plate", {300, 300}, shape.size);
        Plate& plate = object.Add<Plate>();
        plate._round = true;
        plate._corners = shape.corners;
        if (shape.line > 0) {
            // Clears the fill, so that only the line adds to the coverage.
            plate._from = plate._to = Transparent;
            plate._lineColor = White;
            plate._lineWidth = shape.line;
        }
        // The margin catches soft edges that reach past the box.
        const Box around = ScreenBox(object).Grown(Vec2(3));
        EXPECT_NEAR(Coverage(around), shape.area, shape.area * 0.01f + 4) << shape.size.x << " " << shape.corners.x;
        // True only when the four radii are equal, so the plate with two square corners is spared
        // the limit. Eighteen triangles are a grid of three by three quads.
        if (shape.corners == Vec4(shape.corners.x)) {
            EXPECT_LE(Paint().triangles, 18u) << "a round plate's layer is sliced from a picture of its corner";
        }
        // The next plate goes in the same place, and this one would be counted with it.
        object.SetActive(false);
    }
}

TEST_F(CanvasTest, AnIndicatorSitsOnItsTargetOrAtTheEdgeOnItsSide) {
    Object::Create("Camera").Add<Camera>();
    Object& target = Object::Create("Target");
    TargetIndicator& indicator = target.Add<TargetIndicator>();
    indicator._onScreenSprite = "crosshair";
    indicator._offScreenSprite = "pointer";
    const float margin = indicator._edgeMargin;
    // Straight ahead, far to the right, and behind the camera to the left. The last needs care:
    // dividing by a negative depth mirrors x, and would send the indicator to the right edge.
    const std::pair<Vec3, Vec2> places[] = {
        {{0, 0, 10}, {640, 360}}, {{50, 0, 10}, {1280 - margin, 360}}, {{-1, 0, -10}, {margin, 360}}};
    for (const auto& [position, centre] : places) {
        target.SetPosition(position);
        EXPECT_THAT(Paint().bounds.Centre(), IsNear(centre, 1.f));
    }
}

TEST_F(CanvasTest, InspectionFindsWhatAPlayerWouldComplainOf) {
    // Also shows that a sprite tag is not reported as a missing glyph.
    Place(screen, "Fine", {300, 300}, {200, 50}).Add<Label>()._text = "Fine<sprite=0>";
    Place(screen, "Tight", {300, 400}, {30, 50}).Add<Label>()._text = "DÉVERROUILLÉE";
    Place(screen, "Edge", {-100, 500}, {200, 50}).Add<Label>()._text = "Half outside";
    Label& courtesy = Place(screen, "Courtesy", {300, 450}, {30, 50}).Add<Label>();
    // The same text in the same width as Tight, but allowed to be left out, so it must not be
    // reported.
    courtesy._text = "DÉVERROUILLÉE";
    courtesy._omitsWhenTooLong = true;
    Place(screen, "Foreign", {300, 600}, {200, 50}).Add<Label>()._text = "道";
    AddButton(screen, "Covered", {0, 0});
    // A later sibling lies on top, and this one has exactly the box of the button before it.
    AddButton(screen, "Cover", {0, 0});
    EXPECT_THAT(Inspection::ClippedLabels(), ElementsAre(StartsWith("Screen/Tight"), StartsWith("Screen/Edge")));
    EXPECT_THAT(Inspection::MissingGlyphs(), ElementsAre("Screen/Foreign: U+9053"));
    EXPECT_THAT(Inspection::UnreachableButtons(), ElementsAre("Screen/Covered"));

    screen.CreateChild("Backdrop").Add<Image>()._blocksPointers = true;
    EXPECT_THAT(Inspection::UnreachableButtons(), ElementsAre()) << "a popup is meant to cover what is behind it";
}

}  // namespace
}  // namespace engine
