#include "engine/ui/Drawing.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class DrawingTest : public test::WorldTest {};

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

    const Drawing sharp("sharp", Gradient(R"(data-label="soft")"));
    EXPECT_EQ(sharp.At(1280).pixels, Vec2(1280, 640));
    EXPECT_EQ(sharp.At(100).pixels, Vec2(100, 50));
}

}  // namespace
}  // namespace engine
