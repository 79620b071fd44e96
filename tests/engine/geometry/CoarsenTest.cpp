/*
 * Coarsens finely built solids to a grid of 8 cells and checks that what comes out can still stand
 * in for the original. It must be closed, fill nearly the same bounds and volume, and keep the
 * slots and colours apart. A box is tested on its own, since rounding its corners would show in
 * its lighting.
 */
#include <glm/gtx/component_wise.hpp>

#include "engine/geometry/Coarsen.h"
#include "engine/geometry/MeshBuilder.h"
#include "support/MeshChecks.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

const Surface Red{Rgb(0xc03020)};
// The 1 puts blue triangles into the second slot; red ones go into the first.
const Surface Blue{Rgb(0x2040c0), 1};

TEST(Coarsen, AFineSolidStaysClosedInItsPlaceWithAFractionOfItsTriangles) {
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        float volumeShare;  ///< that may be lost or gained: a tube thinner than a cell thins
    } cases[] = {
        {"ball", [](MeshBuilder& m) { m.Ellipsoid({.size = Vec3(2), .material = Red, .sides = 40}); }, 0.15f},
        {"tyre",
         [](MeshBuilder& m) {
             m.Torus({.radius = 0.5f, .thickness = 0.2f, .material = Red, .sides = 64, .tubeSides = 12});
         },
         0.5f},
        {"two slots",
         [](MeshBuilder& m) {
             m.Ellipsoid({.size = Vec3(1), .material = Red, .sides = 32});
             m.Ellipsoid({.at = {1.5f, 0, 0}, .size = Vec3(1), .material = Blue, .sides = 32});
         },
         0.3f},
    };
    for (const auto& [name, build, volumeShare] : cases) {
        SCOPED_TRACE(name);
        MeshBuilder builder;
        build(builder);
        const MeshPtr fine = builder.Build();
        const Mesh coarse = Coarsened(*fine, 8);

        EXPECT_LT(TriangleCount(coarse), TriangleCount(*fine) / 3);
        EXPECT_TRUE(IsClosed(coarse));
        // A cell is an eighth of the longest side, 0.25 for the ball of size 2, and no side may
        // shift by more.
        const float cell = glm::compMax(fine->bounds.Size()) / 8;
        EXPECT_THAT(coarse.bounds.min, test::IsNear(fine->bounds.min, cell));
        EXPECT_THAT(coarse.bounds.max, test::IsNear(fine->bounds.max, cell));
        EXPECT_NEAR(VolumeOf(coarse), VolumeOf(*fine), volumeShare * VolumeOf(*fine));
        // Coarse normals may disagree with the winding here and there, so the limit is not 0 as it
        // is for built meshes.
        EXPECT_LT(CountNormalsAgainstTheWinding(coarse), static_cast<int>(TriangleCount(coarse)));
        // Each slot keeps its own triangles and colour.
        ASSERT_EQ(coarse.slots.size(), fine->slots.size());
        for (size_t slot = 0; slot < fine->slots.size(); ++slot) {
            // A slot that was empty must stay so, and one in use must not lose all its triangles.
            EXPECT_EQ(coarse.slots[slot].empty(), fine->slots[slot].empty());
            const Color color = slot == 0 ? Red.color : Blue.color;
            for (const std::uint32_t corner : coarse.slots[slot]) {
                const Color shade = coarse.vertices[corner].color;
                // Ratios to red compare the hue whatever the brightness. A vertex averaged from
                // both balls would fail here. Both colours have some red, so the divisor is not 0.
                ASSERT_NEAR(shade.g / shade.r, color.g / color.r, 0.01f);
                ASSERT_NEAR(shade.b / shade.r, color.b / color.r, 0.01f);
            }
        }
    }
}

// Three faces meet in each corner cell of a box: each keeps a corner of its own, so that the box is not lit as if it
// were round.
TEST(Coarsen, ABoxKeepsItsCrispCorners) {
    MeshBuilder builder;
    builder.Box({.size = {2, 1, 1}, .material = Red});
    const MeshPtr fine = builder.Build();
    const Mesh coarse = Coarsened(*fine, 8);

    // A box is already as coarse as it can be, so no triangle may go.
    EXPECT_EQ(TriangleCount(coarse), TriangleCount(*fine));
    EXPECT_TRUE(IsClosed(coarse));
    // A face normal has one component of 1; a normal averaged over three faces would have 0.577 in
    // each.
    for (const Vertex& vertex : coarse.vertices) EXPECT_NEAR(glm::compMax(glm::abs(vertex.normal)), 1, 1e-5f);
}

}  // namespace
}  // namespace engine
