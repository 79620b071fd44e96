/*
 * Sets up the block, spline and terrain tools on the workshop's root and finds where a ride on
 * each one begins. Each setup function stores its tool in the workshop, and the functions for the
 * beginnings read it from there, so setup has to come first. Models for the tools to use are kept
 * under inactive parents. Blocks carry slots that take humps, and each hump carries a slot that
 * takes a marker, so the tables are filled from the innermost piece outwards.
 */
#include <cmath>

#include "content/levels/Volumes.h"
#include "content/levels/workshop/WorkshopParts.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/TrackSurfaces.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "game/core/Tags.h"
#include "game/tracktools/MapEditor.h"
#include "game/tracktools/MapEditorBlockBuilder.h"
#include "game/tracktools/MapEditorV2.h"
#include "game/tracktools/MapWaveTerrainCreator.h"

namespace content {
using namespace engine;
using namespace KQ;
using namespace KQ_MAPEDITOR;

namespace {

constexpr float BlockWidth = 5.2f;  ///< metres across the depth
constexpr float BlockFooting = 5;   ///< metres below a block's lowest top
constexpr Color BlockTop = Rgb(0xb9b3a6);
constexpr Color BlockSide = Rgb(0x6e6a62);

// Sets the tag and the layer together and returns the same object, so that a component can be
// added in the same expression.
Object& MarkGround(Object& object) {
    return object.SetTag(tags::Ground).SetLayer(layers::Ground);
}

/// A solid whose top runs through `top`, from left to right, drawn and ridden.
void AddBlockSolid(Object& block, const std::string& key, const std::vector<Vec2>& top) {
    // The mesh is shared under its key, which says nothing of the profile, so each different
    // profile needs a key of its own.
    const MeshPtr mesh = Resources<const Mesh>::Share("Workshop/" + key, [&top] {
        float lowest = top.front().y;
        for (const Vec2& point : top) lowest = std::min(lowest, point.y);
        Outline outline = top;
        // Closes the outline along a flat underside, from right to left. A climb from 0 to 5 has
        // its underside at -5, so it is 5 m thick at its foot and 10 m at its head.
        outline.push_back({top.back().x, lowest - BlockFooting});
        outline.push_back({top.front().x, lowest - BlockFooting});
        MeshBuilder builder;
        builder.Extrude({.outline = outline, .depth = BlockWidth, .material = BlockSide})
            .Paint(BlockTop, [](Vec3, Vec3 normal) { return normal.y > 0.3f; })
            .Mottle(0.05f);
        return builder.BuildShaded();
    });
    Object& solid = MarkGround(block.CreateChild("Solid"));
    AddMesh(solid, mesh);
    // The collider takes the drawn mesh, so the bike rides exactly what is seen.
    solid.Add<MeshCollider>(mesh);
}

/// Points along a smooth rise of `rise` over `length`, from `from`.
std::vector<Vec2> SmoothRise(Vec2 from, float length, float rise) {
    std::vector<Vec2> points;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16;
        // The curve is level at both ends, so it joins flat ground without a kink. It is steepest
        // halfway, at 1.5 times rise over length: 1.6 m over 4 m gives a slope of 0.6 there, about
        // 31 degrees.
        points.push_back(from + Vec2(length * t, rise * t * t * (3 - 2 * t)));
    }
    return points;
}

// Coordinates are metres from the block's entry. Each solid is a top profile from left to right,
// and the exit is the last point of the last solid. The type is the key under which the builder's
// table holds the block, and the name also goes into the mesh keys, so names must differ.
struct BlockShape {
    const char* type;
    const char* name;
    std::vector<std::vector<Vec2>> solids;
    Vec2 exit;
    std::vector<Vec2> slots;  ///< on top
};

std::vector<BlockShape> BlockShapes() {
    // Level to x = 6, up to 1.6 at x = 10, level to 12, down to 0 at 16, then a run-out to 20.
    std::vector<Vec2> wall{{0, 0}, {6, 0}};
    for (const Vec2& point : SmoothRise({6, 0}, 4, 1.6f)) wall.push_back(point);
    for (const Vec2& point : SmoothRise({12, 1.6f}, 4, -1.6f)) wall.push_back(point);
    wall.push_back({20, 0});
    std::vector<Vec2> climb{{0, 0}};
    for (const Vec2& point : SmoothRise({4, 0}, 14, 5)) climb.push_back(point);
    climb.push_back({22, 5});
    // The shaft needs two solids, since its floor breaks off at x = 6 and goes on 6 m lower. Both
    // ground blocks share one type, which gives that type two templates.
    return {
        {"ground", "Ground block", {{{0, 0}, {24, 0}}}, {24, 0}, {{8, 0}, {16, 0}}},
        {"ground", "Long ground block", {{{0, 0}, {36, 0}}}, {36, 0}, {{9, 0}, {18, 0}, {27, 0}}},
        {"wall", "Wall block", {wall}, {20, 0}, {{3, 0}}},
        {"verticalPathDown", "Shaft down", {{{0, 0}, {6, 0}}, {{6, -6}, {24, -6}}}, {24, -6}, {{18, -6}}},
        {"verticalPathUp", "Chimney up", {climb}, {22, 5}, {}},
    };
}

/// A low mound across the lane, with gentle sides, which can carry a marker of its own.
void BuildHump(Object& hump, const KQ::Table<std::vector<Ref<Object>>>& markers) {
    const MeshPtr mesh = Resources<const Mesh>::Share("Workshop/hump", [] {
        MeshBuilder builder;
        builder.Box({.size = {6, 0.5f, BlockWidth}, .bevel = 0.05f, .taper = {0.35f, 1}, .material = Rgb(0xd08a3a)});
        return builder.BuildShaded();
    });
    AddMesh(hump, mesh);
    MarkGround(hump).Add<MeshCollider>(mesh);
    // The slot sits at half of the box's 0.5 m height above the hump's origin.
    auto& slot = hump.CreateChild("Slot", {0, 0.25f, 0}).Add<MapEditorV2_slot>();
    slot._pass3Possible = true;
    // Markers go into the same field that holds the humps in a block's slot; the key "pass3" and
    // the flag above tell the two levels apart.
    slot._elements_pass2 = markers;
}

void BuildMarker(Object& marker) {
    const MeshPtr mesh = Resources<const Mesh>::Share("Workshop/marker", [] {
        MeshBuilder builder;
        builder.Torus({.radius = 0.9f, .thickness = 0.12f, .material = Surface(Rgb(0x2fe3ff), 0, 1)});
        return builder.Build();
    });
    // A marker gets no collider here, so it is a sight to ride through and no obstacle.
    AddMesh(marker, mesh)._castsShadow = false;
}

}  // namespace

void AddBlockBuilder(Workshop& workshop) {
    Object& templates = workshop.root->CreateChild("Block templates").SetActive(false);
    KQ::Table<std::vector<Ref<Object>>> markers;
    // Markers come before humps and humps before blocks, because each builder captures the
    // finished table of the level inside it.
    markers["pass3"] = {Instantiate("Marker", BuildMarker, {.parent = templates})};
    KQ::Table<std::vector<Ref<Object>>> shapes;
    shapes["pass2"] = {
        Instantiate("Hump", [markers](Object& hump) { BuildHump(hump, markers); }, {.parent = templates})};

    auto& builder = workshop.root->Add<MapEditorBlockBuilder>();
    for (const BlockShape& shape : BlockShapes()) {
        const auto build = [shape, shapes](Object& block) {
            // Must stay the first child: the ride on the blocks starts from the first child of the
            // first block.
            block.CreateChild("Entry");
            block.CreateChild("Exit", {shape.exit, 0});
            for (size_t i = 0; i < shape.solids.size(); ++i)
                AddBlockSolid(block, std::string(shape.name) + " " + std::to_string(i), shape.solids[i]);
            for (const Vec2 at : shape.slots) {
                auto& slot = block.CreateChild("Slot", {at, 0}).Add<MapEditorV2_slot>();
                slot._pass2Possible = true;
                slot._elements_pass2 = shapes;
            }
        };
        builder._elements_pass1[shape.type].emplace_back(Instantiate(shape.name, build, {.parent = templates}));
    }
    builder._terrainHolder = workshop.root->CreateChild("Blocks");
    builder._mapLength = 500;
    builder._fillRatePass2 = 0.6f;
    builder._fillRatePass3 = 0.8f;
    builder._elevationChance = 0.4f;
    builder._elevationMin = -1.5f;  // downwards only, so that the map keeps below the spline road
    builder._elevationMax = -0.3f;
    builder._gapChance = 0.3f;
    builder._gapMin = 1.5f;
    builder._gapMax = 3;
    builder._maxVerticalPath = 1;
    workshop.blocks = builder;
}

void AddSplineTrack(Workshop& workshop, Vec3 start) {
    auto& road = MarkGround(workshop.root->CreateChild("Spline road")).Add<SplineRoad>();
    // The road starts with a single point, which the ride's start relies on when it takes the
    // front of the list.
    road._points = {start};
    auto& tool = workshop.root->Add<MapEditorV2>();
    tool._mapEditorHolder = workshop.root->CreateChild("Spline holder");
    tool._startSpline = road;
    // Each step climbs 4 to 7 m over 36 to 39 m, which the bikes can ride.
    tool._heightBetweenPointsMin = -66;
    tool._heightBetweenPointsMax = -62;
    workshop.road = road;
    workshop.spline = tool;
}

void AddWaveTerrain(Workshop& workshop, float depth) {
    Object& templates = workshop.root->CreateChild("Terrain templates").SetActive(false);
    Object& points = workshop.root->CreateChild("Terrain points");
    auto& tool = workshop.root->Add<MapWaveTerrainCreator>();
    tool._pointsHolder = points;
    tool._pointModel =
        Instantiate("Terrain point", [](Object& point) { point.Add<BezierControlPoint>(); }, {.parent = templates});
    // A run-up that the tool leaves in place, before the points that it lays from x = 0 on.
    Object& runUp = points.CreateChild("Terrain run-up", {-60, 2.5f, 0});
    // The handle points 15 m forward and level, so the land leaves the run-up flat towards the
    // first laid points.
    runUp.Add<BezierControlPoint>()._handle2 = {15, 0, 0};
    tool._lastPoint = points.CreateChild("Terrain end");
    tool._lastPoint->Add<BezierControlPoint>();
    tool._terrainType = MapWaveTerrainCreator::TerrainType::FLAT;
    tool._terrainElevation = MapWaveTerrainCreator::TerrainElevation::extremSoft;
    tool._terrainSharpness = MapWaveTerrainCreator::TerrainSharpness::extremRound;
    tool._terrainLength = 400;
    tool._elevationPoints = tool._elevationPointsVariation = 2.5f;  // as the chosen profiles give
    tool._climbDescentForce = 0;
    tool._spaceBetweenPoints = 27.5f;
    tool._spaceBetweenPointsVariation = 20;
    // The points lie at z = 0 and the depth is set on the land alone, so a ride must take its z
    // from the land.
    auto& land = MarkGround(workshop.root->CreateChild("Terrain", {0, 0, depth})).Add<BezierTerrain>();
    land._points = points;
    workshop.terrain = tool;
    workshop.land = land;
}

Vec3 TrackBeginning(const Workshop& workshop) {
    // This is the mission's own start, before the generated track. It also serves as the fallback
    // for blocks and terrain that have not been built.
    return workshop.rig.start->Position();
}

Vec3 BlocksBeginning(const Workshop& workshop) {
    Object& blocks = *workshop.blocks->_terrainHolder;
    if (blocks.ChildCount() == 0) return TrackBeginning(workshop);
    // Three metres past the entry and 5 cm up, so that the bike starts on the block and not on its
    // edge.
    return blocks.Child(0).Child(0).Position() + Vec3(3, 0.05f, 0);
}

Vec3 SplineBeginning(const Workshop& workshop) {
    return workshop.road->_points.front() + Vec3(2, 0.3f, 0);
}

Vec3 TerrainBeginning(const Workshop& workshop) {
    // Four metres past the run-up's point at x = -60, and so before the laid points.
    constexpr float RunUp = -56;  ///< metres of x, on the run-up
    float height = 0;
    // The height is used only if the land reports one at this x. A height of 2.5 gives a start at
    // 2.55.
    if (workshop.terrain->Points().empty() || !workshop.land->HeightAt(RunUp, height)) return TrackBeginning(workshop);
    return {RunUp, height + 0.05f, workshop.land->Owner().Position().z};
}

}  // namespace content
