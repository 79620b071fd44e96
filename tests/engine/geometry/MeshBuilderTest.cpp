/*
 * Builds each kind of solid and sheet and checks it by its geometry rather than against stored
 * meshes. Solids must be closed, have outward normals and enclose the volume that a formula gives.
 * The remaining tests look at single vertices for smooth and sharp edges, the facing of sheets and
 * baked shade.
 */
#include "engine/geometry/MeshBuilder.h"
#include "support/MeshChecks.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

MeshPtr Make(const std::function<void(MeshBuilder&)>& build) {
    MeshBuilder mesh;
    build(mesh);
    return mesh.Build();
}

TEST(MeshBuilder, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    using M = MeshBuilder;
    // An L: a 2 by 2 square without a 1 by 1 corner, area 3, so a depth of 2 gives 6.
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        std::function<void(M&)> build;
        float volume;
    } cases[] = {
        {"box",
         [](M& m) {
             // The place and the turn must not change the volume of 1 * 2 * 3.
             m.Box({.at = {5, 1, 2}, .size = {1, 2, 3}, .turn = {10, 20, 30}});
         },
         6},
        {"bevelled box", [](M& m) { m.Box({.bevel = 0.1f}); }, 0.945f},
        {"pyramid",
         [](M& m) {
             // Tapered to a point, a unit box is a pyramid with a third of its volume.
             m.Box({.taper = {0, 0}});
         },
         1.f / 3},
        {"beam",
         [](M& m) {
             // The beam runs from (3, 4, 0) to the origin, a length of 5, so its volume is 5 * 1 *
             // 2.
             m.Beam({.from = {3, 4, 0}, .size = {1, 2}});
         },
         10},
        {"cone",
         [](M& m) {
             m.Tube({.to = {0, 0, -3}, .radius = 1, .endRadius = 0, .sides = 48});
         },
         Pi},
        {"capsule", [](M& m) { m.Capsule({.to = AxisY, .radius = 1, .sides = 48}); }, Pi * 7 / 3},
        {"bent pipe",
         [](M& m) {
             // The bend of radius 3 replaces 3 of each 50 long leg by a quarter circle: 47 + 47 +
             // 4.71 = 98.7, close to 99.
             m.Tube({.via = {{50, 0, 0}}, .to = {50, 0, 50}, .radius = 1, .bend = 3, .sides = 48});
         },
         99 * Pi},
        {"ellipsoid",
         [](M& m) {
             m.Ellipsoid({.size = {2, 4, 6}, .sides = 48});
         },
         8 * Pi},
        {"torus", [](M& m) { m.Torus({.radius = 2, .thickness = 2, .sides = 48, .tubeSides = 48}); }, 4 * Pi * Pi},
        {"half drum",
         [](M& m) {
             // Half a turn of a cylinder of radius 1 and height 2: Pi * 2 / 2.
             m.Lathe({.profile = {{1, 2}, {1, 0}}, .arc = {180, 0}, .sides = 24});
         },
         Pi},
        {"loft",
         [](M& m) {
             m.Loft({.sections = {{{2, 0, 0}, {1, 2}, 1}, {{0, 1, 0}, {1, 2}, 1}}, .steps = 3});
         },
         4},
        {"concave", [&](M& m) { m.Extrude({.outline = ell, .depth = 2}); }, 6},
        {"concave bevelled", [&](M& m) { m.Extrude({.outline = ell, .depth = 2, .bevel = 0.1f}); }, 5.92f},
        {"copies",
         [](M& m) {
             // One unit box, doubled by the mirror, then three times round, then twice along z: 12
             // copies that must not overlap.
             m.Box({.at = {3, 0, 2}}).MirrorZ().RepeatAround(3).Repeat(2, {0, 0, 9});
         },
         12},
        {"appended",
         [](M& m) {
             // A negative scale turns the mesh inside out unless the winding is reversed with it;
             // the volume doubles.
             m.Add(*Make([](M& n) { n.Box({}); })).Scale({-2, 1, 1});
         },
         2},
    };
    for (const auto& [name, build, volume] : cases) {
        SCOPED_TRACE(name);
        const MeshPtr mesh = Make(build);
        EXPECT_TRUE(IsClosed(*mesh));
        // The margin is for facets: a circle of 48 sides has 0.3 % less area than a true one.
        EXPECT_NEAR(VolumeOf(*mesh), volume, volume * 0.015f);
        EXPECT_EQ(CountNormalsAgainstTheWinding(*mesh), 0);
    }
}

TEST(MeshBuilder, ACylinderIsSmoothRoundItsSideAndSharpAtItsRims) {
    const MeshPtr mesh = Make([](MeshBuilder& m) { m.Tube({.to = AxisY, .radius = 1, .material = {White, 2}}); });
    // With 8 sides, the wall has 8 vertices at either end and each cap has 8 of its own. Sharing
    // them at the rims would blend the normals there.
    EXPECT_EQ(mesh->vertices.size(), 32u);
    // 16 triangles for the wall and 8 - 2 = 6 for each cap.
    EXPECT_EQ(mesh->slots.at(2).size(), 3u * (16 + 2 * 6));
    for (const Vertex& vertex : mesh->vertices) {
        // Caps lie at y = 0 and y = 1, which 2y - 1 maps to -1 and 1. On the wall, the position
        // without its height is already of unit length.
        const Vec3 expected =
            std::abs(vertex.normal.y) > 0.5f ? AxisY * (2 * vertex.position.y - 1) : vertex.position * Vec3(1, 0, 1);
        EXPECT_THAT(vertex.normal, test::IsNear(expected, 1e-3f));
    }
}

TEST(MeshBuilder, SheetsFaceTheWayTheirCommentsSay) {
    const MeshPtr grid = Make([](MeshBuilder& m) { m.Grid({[](float u, float v) { return Vec3(u, 0, v); }}); });
    EXPECT_THAT(grid->vertices[0].normal, test::IsNear(AxisY, 1e-4f));
    const MeshPtr clockwise = Make([](MeshBuilder& m) { m.Polygon({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}); });
    // (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
    EXPECT_THAT(clockwise->vertices[0].normal, test::IsNear(-AxisZ, 1e-4f));
}

TEST(MeshBuilder, BakedShadeDarkensWhatIsCoveredAndNothingElse) {
    MeshBuilder builder;
    builder.Grid({[](float u, float v) { return Vec3(10 * u, 0, 10 * v); }});
    // The underside hangs 0.6 above the corner of the grid at the origin, and the slab ends at x =
    // 2. Vertices beyond 5 are at least 3 away from it and must keep full brightness; those
    // between are left unchecked, as shade may fade there.
    builder.Box({.at = {0, 0.7f, 0}, .size = {4, 0.2f, 4}});
    const MeshPtr mesh = builder.BuildShaded();
    for (const Vertex& vertex : mesh->vertices) {
        if (vertex.position == Vec3(0)) {
            EXPECT_LT(vertex.color.r, 0.75f);
        } else if (vertex.position.x > 5) {
            EXPECT_EQ(vertex.color.r, 1);
        }
    }
}

}  // namespace
}  // namespace engine
