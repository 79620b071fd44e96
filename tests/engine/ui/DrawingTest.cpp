/*
 * Tests how vector drawings become textures and how the brush joins shapes into batches. Asking a
 * Drawing for a width returns a region of a texture, and the brush paints either such a region or,
 * given an empty one, a plain colour. Shapes can share a batch because a texture page keeps a
 * white spot for plain colours.
 */
#include "engine/ui/Brush.h"
#include "engine/ui/Drawing.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class DrawingTest : public test::WorldTest {};

constexpr Color Red = Rgb(0xff0000);

// The drawing is twice as wide as high, so the expected heights are half the widths. The
// attributes go into the root tag, where softness is declared.
std::string Gradient(const char* rootAttributes) {
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" {} viewBox="0 0 64 32">
<defs><radialGradient id="g" cx="32" cy="16" r="30" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#fff"/></radialGradient></defs>
<path d="M0 0h64v32H0z" fill="url(#g)"/></svg>)svg",
                       rootAttributes);
}

TEST_F(DrawingTest, ASoftDrawingIsRasterisedSmallInATextureOfItsOwnAndASharpOneAsLargeAsShown) {
    const Drawing soft("soft", Gradient(R"(data-soft="true")"));
    const Region& stretched = soft.At(1280);
    EXPECT_EQ(stretched.pixels, Vec2(128, 64));
    ASSERT_TRUE(stretched.texture);
    EXPECT_EQ(stretched.texture->width, 128) << "not packed beside others, whose gutter it would fade into";
    EXPECT_EQ(&soft.At(640), &stretched) << "one raster for every size above the softest";

    // The word soft appears here as the value of another attribute, which must not make the
    // drawing soft.
    const Drawing sharp("sharp", Gradient(R"(data-label="soft")"));
    EXPECT_EQ(sharp.At(1280).pixels, Vec2(1280, 640));
    EXPECT_EQ(sharp.At(100).pixels, Vec2(100, 50));
}

TEST_F(DrawingTest, PlainShapesBetweenPicturesOfOnePageAreOneBatchAndDrawnFromItsWhite) {
    const Region& icon = Drawing("icon", Gradient("")).At(40);
    ASSERT_TRUE(icon.texture && icon.texture->plainUv);
    DrawList list;
    Brush brush(list, 1);
    const Frame frame{.box = {Vec2(0), Vec2(100)}};
    // Painted before the picture, when the batch has no texture yet, and still has to end up in
    // the picture's batch.
    brush.Quad(frame, frame.box, {}, Red);
    brush.Quad(frame, frame.box, icon, Rgb(0xffffff));
    brush.Quad(frame, frame.box, {}, Rgb(0x0000ff));
    brush.Quad(frame, {Vec2(0), Vec2(50)}, {}, Rgb(0x00ff00));
    ASSERT_EQ(list.batches.size(), 1);
    EXPECT_EQ(list.batches[0].texture, icon.texture);
    EXPECT_EQ(list.batches[0].vertices.front().uv, *icon.texture->plainUv);
    EXPECT_EQ(list.batches[0].vertices.back().uv, *icon.texture->plainUv);

    const Vec2 white = *icon.texture->plainUv * Vec2(icon.texture->width, icon.texture->height);
    // The white spot lies where four texels meet, and these two are diagonal neighbours across
    // that point.
    for (const Vec2 texel : {white - 1.f, white}) {
        const auto at = 4 * (static_cast<size_t>(texel.y) * icon.texture->width + static_cast<size_t>(texel.x));
        // The bitwise AND is 255 only if each byte taken is 255.
        EXPECT_EQ(icon.texture->pixels[at] & icon.texture->pixels[at + 1] & icon.texture->pixels[at + 3], 255)
            << "what bilinear filtering reads around it is white too";
    }

    Frame clipped = frame;
    clipped.clip = Box{Vec2(0), Vec2(10)};
    brush.Quad(clipped, frame.box, {}, Red);
    EXPECT_EQ(list.batches.size(), 2) << "a clip of its own makes a batch of its own";
}

}  // namespace
}  // namespace engine
