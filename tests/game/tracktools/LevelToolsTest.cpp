/*
 * Exercises the tools that lay tracks at run time: the block builder, the spline prototype and the
 * wave terrain. The block builder lays a row of blocks first and fills their slots in two later,
 * timed passes, so its tests build, let time run and then count objects by name. The other two add
 * points, and the surface built on them is looked at after a tick. Draws are random but seeded
 * beforehand, so many checks are on ranges, and log lines show how often a step ran.
 */
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/TrackSurfaces.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"
#include "game/tracktools/MapEditorBlockBuilder.h"
#include "game/tracktools/MapEditorV2.h"
#include "game/tracktools/MapWaveTerrainCreator.h"
#include "support/TestLog.h"
#include "support/WorldTest.h"

namespace {
using namespace engine;
using namespace KQ;
using namespace KQ_MAPEDITOR;

using Templates = KQ::Table<std::vector<Ref<Object>>>;

/// A shape 5 m high, centred on its origin, with a slot of its own on top.
void BuildShape(Object& shape, const Templates& inner) {
    // The box reaches from -2.5 to 2.5, so the slot at 2.5 lies on its top face, and its logged
    // extents are half its size: (1, 2.5, 1).
    MeshBuilder mesh;
    mesh.Box({.size = {2, 5, 2}});
    AddMesh(shape, mesh.Build());
    auto& slot = shape.CreateChild("Slot", {0, 2.5f, 0}).Add<MapEditorV2_slot>();
    // Opened for pass 3. The templates for that pass also travel in _elements_pass2, under the key
    // "pass3"; a mark gets an empty table.
    slot._pass3Possible = true;
    slot._elements_pass2 = inner;
}

class BlockBuilderTest : public test::WorldTest {
protected:
    void SetUp() override {
        Random() = RandomGenerator(3);
        templates = Object::Create("Templates").SetActive(false);
        // Filled from the inside out: shapes copy marks and blocks copy shapes, so a later change
        // to either table would not reach what was built from it.
        Templates marks;
        marks["pass3"] = {Instantiate("Mark", [](Object& mark) { BuildShape(mark, {}); }, {.parent = templates})};
        shapes["pass2"] = {
            Instantiate("Shape", [marks](Object& shape) { BuildShape(shape, marks); }, {.parent = templates})};
        builder = Object::Create("Builder").Add<MapEditorBlockBuilder>();
        builder->_terrainHolder = Object::Create("Blocks");
        builder->_gapMin = 1;
        builder->_gapMax = 4;
        builder->_elevationMin = -3;
        builder->_elevationMax = 2;
        AddBlock("ground", {-5, 0, 0}, {20, 3, 0}, 2);
        AddBlock("wall", {0, 0, 0}, {10, 2, 0}, 0);
        AddBlock("verticalPathDown", {0, 0, 0}, {8, -6, 0}, 0);
        AddBlock("verticalPathUp", {0, 0, 0}, {8, 6, 0}, 0);
    }

    /// A block whose entry and exit are at these local places, with slots on its top.
    void AddBlock(const std::string& type, Vec3 entry, Vec3 exit, int slots, bool withExit = true) {
        // A local copy, because [=] would capture this instead of the value of the member.
        const Templates held = shapes;
        builder->_elements_pass1[type].push_back(
            Instantiate(type,
                        [=](Object& block) {
                            // The builder takes the first child for the entry and the second for
                            // the exit. The slots follow, so the first of them is Child(2).
                            block.CreateChild("Entry", entry);
                            if (withExit) block.CreateChild("Exit", exit);
                            for (int i = 0; i < slots; ++i) {
                                auto& slot = block.CreateChild("Slot", {5.f + 5.f * i, 0, 0}).Add<MapEditorV2_slot>();
                                slot._pass2Possible = true;
                                slot._elements_pass2 = held;
                            }
                        },
                        {.parent = templates}));
    }

    std::vector<Ref<Object>> Blocks() const { return builder->_terrainHolder->Children(); }
    static int Count(const char* name) {
        int count = 0;
        World::Current().Origin().Walk([&](Object& object) { count += object.Name() == name; });
        return count;
    }

    Ref<Object> templates;
    Templates shapes;
    Ref<MapEditorBlockBuilder> builder;
};

TEST_F(BlockBuilderTest, LaysARowOfBlocksEachOnTheLastExit) {
    Tick();
    builder->_maxVerticalPath = 2;
    builder->BuildMap();
    const std::vector<Ref<Object>> blocks = Blocks();
    ASSERT_GT(blocks.size(), 20u);
    EXPECT_EQ(test::TakeLogLines(LogLevel::Info, "pass1ElementChoosen = "), static_cast<int>(blocks.size()));
    // The first block follows no ground: it is one, without a gap or a step, and nothing is drawn for its type.
    EXPECT_EQ(blocks[0]->Name(), "ground");
    EXPECT_THAT(blocks[0]->Position(), test::IsNear(Vec3(5, 0, 0), 1e-4f));
    EXPECT_THAT(blocks[0]->Child(1).Position(), test::IsNear(Vec3(25, 3, 0), 1e-4f));
    // A type is drawn only where the block before is a ground, because anything else is followed
    // by a ground without a draw.
    int afterGround = 0;
    for (size_t i = 1; i < blocks.size(); ++i) afterGround += blocks[i - 1]->Name() == "ground";
    EXPECT_EQ(test::TakeLogLines(LogLevel::Info, "Pass1ChooseElement r="), afterGround);
    int verticals = 0, offsets = 0;
    for (size_t i = 1; i < blocks.size(); ++i) {
        const Vec3 exit = blocks[i - 1]->Child(1).Position(), entry = blocks[i]->Child(0).Position();
        const std::string& before = blocks[i - 1]->Name();
        verticals += blocks[i]->Name().starts_with("vertical");
        EXPECT_FLOAT_EQ(entry.z, exit.z);
        if (before != "ground") {
            EXPECT_EQ(blocks[i]->Name(), "ground") << "after a " << before;
            EXPECT_THAT(entry, test::IsNear(exit, 1e-4f)) << "nothing between a " << before << " and the ground";
            continue;
        }
        // Gap and step are judged apart, since either may be missing: an x of 0 with a y of -2 is
        // allowed, an x of 0.5 is not.
        const Vec3 offset = entry - exit;
        offsets += glm::length(offset) > 1e-4f;
        EXPECT_TRUE(offset.x == 0 || (offset.x >= 1 && offset.x <= 4)) << offset.x;
        EXPECT_TRUE(offset.y == 0 || (offset.y >= -3 && offset.y <= 2)) << offset.y;
    }
    EXPECT_GT(offsets, 3);
    EXPECT_LE(verticals, 2);
    EXPECT_EQ(builder->CurrentVerticalPathNumber(), verticals);
    // Length runs from the origin to the last exit, so the first ground alone brings it to 25. The
    // 500 m is a minimum: building ends with the first block that reaches it.
    const float end = blocks.back()->Child(1).Position().x;
    EXPECT_GE(end, 500);
    EXPECT_LT(blocks[blocks.size() - 2]->Child(1).Position().x, 500) << "the block that reaches the length is the last";
    EXPECT_FLOAT_EQ(builder->CurrentMapLength(), end);

    // A new map clears the old one at the end of the frame, and begins again from the origin.
    const std::string last = builder->LastType();
    builder->BuildMap();
    Tick();
    EXPECT_EQ(builder->CurrentVerticalPathNumber() <= 2, true);
    // The start is checked only if the previous map did not end on a ground, since after a ground
    // the next block may be of another type and stand off by a gap or a step.
    if (last != "ground") {
        EXPECT_THAT(Blocks().front()->Position(), test::IsNear(Vec3(5, 0, 0), 1e-4f));
    }
    EXPECT_EQ(Count("Entry"), static_cast<int>(Blocks().size())) << "this map alone";
}

TEST_F(BlockBuilderTest, SlotsAreFilledByTheLaterPasses) {
    Tick();
    builder->_maxVerticalPath = 0;
    builder->BuildMap();
    const int grounds = static_cast<int>(Blocks().size());  // walls carry no slot
    Tick();
    EXPECT_EQ(Count("Shape"), 0) << "until pass 2";
    RunFor(0.5f);
    EXPECT_EQ(test::TakeLogLines(LogLevel::Info, "_mapEditorV2_slotList.Length = "), 1);
    const int shapes = Count("Shape");
    // The figure compared with counts walls too. At least half the row are grounds, because the
    // row opens with one and a wall is followed by one, and each brings two shapes.
    EXPECT_GT(shapes, grounds);  // with a fill rate of 1, every slot of every ground block
    EXPECT_EQ(test::TakeLogLines(LogLevel::Info,
                                 "GeneratePass PlaceObject bounds = Center: (0.00, 0.00, 0.00), "
                                 "Extents: (1.00, 2.50, 1.00)"),
              shapes);
    for (const Ref<MapEditorV2_slot>& slot : FindAllOfType<MapEditorV2_slot>()) {
        // Leaves out the slots on the shapes, which wait for pass 3, and any slot outside the row.
        if (!slot->_pass2Possible || !slot->Owner().IsWithin(*builder->_terrainHolder)) continue;
        EXPECT_TRUE(slot->IsOccupied());
        ASSERT_EQ(slot->Owner().ChildCount(), 1u);
        // The shape is centred on its origin, so it is lifted by half its height of 5 to stand on
        // the slot.
        EXPECT_THAT(slot->Owner().Child(0).LocalPosition(), test::IsNear(Vec3(0, 2.5f, 0), 1e-4f));
    }
    EXPECT_EQ(Count("Mark"), 0);
    RunFor(0.5f);
    EXPECT_EQ(Count("Mark"), shapes) << "pass 3 fills the slots of the shapes";
    EXPECT_EQ(Count("Shape"), shapes) << "and passes over the occupied ones";
    test::TakeLogLines(LogLevel::Info, "GeneratePass");
}

TEST_F(BlockBuilderTest, AFillRateOfNothingLeavesSlotsVisitedAndEmpty) {
    builder->_fillRatePass2 = builder->_fillRatePass3 = 0;
    builder->_pass3Enable = false;
    Tick();
    builder->BuildMap();
    RunFor(1.2f);
    EXPECT_EQ(Count("Shape"), 0);
    const Ref<MapEditorV2_slot> slot = Blocks().front()->Child(2).Get<MapEditorV2_slot>();
    // The mark means that a pass has come by, not that something stands there; with a rate of 0
    // the slot stays empty.
    EXPECT_TRUE(slot->IsOccupied());
    EXPECT_FLOAT_EQ(slot->FillRatePass2(), 0) << "copied from the builder when it started";

    slot->UpdateFillRate(1, 1);
    slot->GeneratePass();
    EXPECT_EQ(Count("Shape"), 0) << "a visited slot is passed over";
    // ResetGame clears the mark, so the raised rate takes effect at last.
    slot->ResetGame();
    slot->GeneratePass();
    EXPECT_EQ(Count("Shape"), 1);

    auto& neither = Object::Create("Neither").Add<MapEditorV2_slot>();
    neither.GeneratePass();
    EXPECT_TRUE(neither.IsOccupied());
    EXPECT_EQ(neither.Owner().ChildCount(), 0u);
    test::TakeLogLines(LogLevel::Info, "GeneratePass");
}

TEST_F(BlockBuilderTest, ABadBlockStopsTheBuildAndItsPasses) {
    Tick();
    // The row runs until a wall is asked for. Then the build ends: the blocks so far stay, but
    // pass 2 is not scheduled.
    builder->_elements_pass1.erase("wall");
    builder->BuildMap();
    EXPECT_EQ(test::TakeErrors("_elements_pass1 has no templates under \"wall\""), 1);
    EXPECT_FALSE(builder->IsInvoking(&MapEditorBlockBuilder::Build_pass2));
    EXPECT_FALSE(Blocks().empty()) << "what was placed stays";

    builder->_elements_pass1.clear();
    for (const char* type : {"ground", "wall", "verticalPathDown", "verticalPathUp"})
        AddBlock(type, {0, 0, 0}, {0, 0, 0}, 0, false);
    builder->BuildMap();
    EXPECT_EQ(test::TakeErrors("its first must be its entry and its second its exit"), 1);

    builder->_elements_pass1.clear();
    // Entry and exit coincide and gaps are off, so no block gains ground. The cap of 2000 blocks
    // ends what would otherwise run forever.
    for (const char* type : {"ground", "wall", "verticalPathDown", "verticalPathUp"})
        AddBlock(type, {0, 0, 0}, {0, 0, 0}, 0);
    builder->_gapChance = 0;
    builder->BuildMap();
    EXPECT_EQ(test::TakeErrors("pass 1 has placed 2000 blocks and reached only 0 of 500 m"), 1);

    // A length of 0 is reached at once, so these same blocks do not run into the cap and pass 2 is
    // scheduled as usual.
    builder->_mapLength = 0;
    builder->BuildMap();
    EXPECT_TRUE(builder->IsInvoking(&MapEditorBlockBuilder::Build_pass2)) << "an empty map is no fault";
    RunFor(1.2f);
}

using SplineTrackPrototype = test::WorldTest;

TEST_F(SplineTrackPrototype, ExtendsItsRoadElevenCurvesAPressUpToItsSize) {
    Random() = RandomGenerator(5);
    Object& root = Object::Create("Tools");
    auto& road = root.CreateChild("Road").Add<SplineRoad>();
    road._points = {{0, 0, 2}};
    auto& tool = root.Add<MapEditorV2>();
    tool._startSpline = road;
    tool._mapEditorHolder = root.CreateChild("Holder");
    tool._mapEditorHolder->CreateChild("Something");

    tool.GenerateRandomMap();
    // Eleven curves to a press, with bounds that come to 36 to 40 m a curve along x and 75 to 79 m
    // along y: 11 times 36 is 396 and 11 times 40 is 440.
    EXPECT_EQ(road.CurveCount(), 11u);
    EXPECT_GE(tool.LastPointCreated().x, 396);
    EXPECT_LE(tool.LastPointCreated().x, 440);
    EXPECT_GE(tool.LastPointCreated().y, 825);
    EXPECT_LE(tool.LastPointCreated().y, 869);
    EXPECT_TRUE(tool._mapEditorHolder->Child(0).IsDoomed());
    tool.BuildNewMap();
    EXPECT_EQ(road.CurveCount(), 22u);
    EXPECT_GE(tool.LastPointCreated().x, 792);
    tool.BuildNewMap();
    // The third press stops at the size of 1000 instead of adding eleven more: 1000 / 40 = 25
    // curves at the longest steps, and 1000 / 36 rounded up = 28 at the shortest.
    EXPECT_GE(road.CurveCount(), 25u);
    EXPECT_LE(road.CurveCount(), 28u);
    EXPECT_GE(tool.LastPointCreated().x, 1000);
    const size_t curves = road.CurveCount();
    tool.BuildNewMap();
    EXPECT_EQ(road.CurveCount(), curves);
    for (const Vec3& point : road._points) EXPECT_FLOAT_EQ(point.z, 2);
    Tick();
    ASSERT_EQ(road.Owner().ChildCount(), 1u) << "one surface, rebuilt";
    EXPECT_TRUE(road.Owner().Child(0).Get<MeshCollider>());

    auto& lost = root.Add<MapEditorV2>();
    lost._mapEditorHolder = tool._mapEditorHolder;
    lost.GenerateRandomMap();
    EXPECT_EQ(test::TakeErrors("_startSpline is not set"), 1);
    EXPECT_GT(lost.LastPointCreated().x, 35) << "the point moved before the curve was asked for";
}

// Points, marker and land share one holder: the creator puts its points under it and the land is
// given the same object to build from. The marker is a child from the start and must stay behind
// the points that are added later.
class WaveTerrainTest : public test::WorldTest {
protected:
    void SetUp() override {
        Random() = RandomGenerator(9);
        Object& templates = Object::Create("Templates").SetActive(false);
        points = Object::Create("Points");
        creator = Object::Create("Creator").Add<MapWaveTerrainCreator>();
        creator->_pointsHolder = points;
        creator->_pointModel =
            Instantiate("Point", [](Object& point) { point.Add<BezierControlPoint>(); }, {.parent = templates});
        creator->_lastPoint = points->CreateChild("End");
        creator->_lastPoint->Add<BezierControlPoint>();
        land = Object::Create("Land", {0, 0, -20}).Add<BezierTerrain>();
        land->_points = points;
    }

    Ref<Object> points;
    Ref<MapWaveTerrainCreator> creator;
    Ref<BezierTerrain> land;
};

TEST_F(WaveTerrainTest, LaysAFlatRowOfPointsAndTheLandOnThem) {
    creator->GenerateTerrain();
    const std::vector<Vec3>& row = creator->Points();
    ASSERT_EQ(row.size(), 20u);
    float x = 0;
    // Spacing is counted from the point before, height from zero: both are 10 give or take 2, so x
    // adds up along the row while y does not. The first point is itself 8 to 12 from the origin.
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_GE(row[i].x - x, 8 - 1e-4f);
        EXPECT_LE(row[i].x - x, 12 + 1e-4f);
        EXPECT_GE(row[i].y, 8 - 1e-4f);
        EXPECT_LE(row[i].y, 12 + 1e-4f);
        EXPECT_EQ(creator->PointObjects()[i]->Parent().Get(), points.Get());
        const auto& control = *creator->PointObjects()[i]->Get<BezierControlPoint>();
        EXPECT_EQ(control._handleType, BezierControlPoint::HandleType::Mirrored);
        EXPECT_LE(control._handle1.x, -2.5f + 1e-4f);
        EXPECT_GE(control._handle1.x, -5 - 1e-4f);
        EXPECT_EQ(control._handle2, -control._handle1);
        x = row[i].x;
    }
    // The marker goes straight below the last point, at -500, and remains the last child although
    // twenty points were added after it.
    EXPECT_EQ(creator->_lastPoint->Position(), Vec3(row.back().x, -500, 0));
    EXPECT_EQ(&points->Child(points->ChildCount() - 1), creator->_lastPoint.Get());

    Tick();
    ASSERT_TRUE(land->IsBuilt());
    float height = 0;
    ASSERT_TRUE(land->HeightAt(row[3].x, height));
    EXPECT_NEAR(height, row[3].y, 1e-3f);

    const Ref<Object> first = creator->PointObjects().front();
    // 205 m at a spacing of 10 would be 20.5 points.
    creator->_terrainLength = 205;
    creator->GenerateTerrain();
    EXPECT_EQ(creator->TotalNumberOfPoint(), 20) << "the fraction is dropped";
    Tick();
    EXPECT_FALSE(first) << "none of the first row is left";
    EXPECT_EQ(points->ChildCount(), 21u);

    // Less than one spacing gives no point at all, and with no last point the marker has nothing
    // to follow and stays.
    creator->_terrainLength = 5;
    const Vec3 marker = creator->_lastPoint->Position();
    creator->GenerateTerrain();
    EXPECT_TRUE(creator->Points().empty());
    EXPECT_EQ(creator->_lastPoint->Position(), marker);
}

TEST_F(WaveTerrainTest, APointThatCannotBeShapedOrARowTooLongToLayEndsTheGeneration) {
    creator->GenerateTerrain();
    const Ref<Object> first = creator->PointObjects().front();
    const Vec3 marker = creator->_lastPoint->Position();
    // A model without a control point cannot be given handles. The first copy is already in the
    // row when that shows, hence one point, and the marker is not moved.
    creator->_pointModel = Instantiate("Bare point", [](Object&) {}, {.parent = creator->_pointModel->Parent()});
    creator->GenerateTerrain();
    EXPECT_EQ(test::TakeErrors("_pointModel carries no bezier control point"), 1) << "once, for the first point";
    EXPECT_EQ(creator->Points().size(), 1u);
    EXPECT_EQ(creator->_lastPoint->Position(), marker);

    // At a spacing of 10 these ask for 100000 and 1e11 points. The second exceeds a 32-bit int, so
    // the limit has to hold before the count is turned into one.
    for (const float length : {1e6f, 1e12f}) {
        creator->_terrainLength = length;
        creator->GenerateTerrain();
        EXPECT_EQ(test::TakeErrors("at most 10000; shorten _terrainLength"), 1) << length;
        EXPECT_TRUE(creator->Points().empty());
        EXPECT_EQ(creator->TotalNumberOfPoint(), 0);
    }
    Tick();
    EXPECT_FALSE(first);
    EXPECT_EQ(points->ChildCount(), 1u) << "only the end marker is left";
}

TEST_F(WaveTerrainTest, ProfilesSetTheSpacingAndTheRise) {
    creator->UpdateCOnfiguration();
    EXPECT_FLOAT_EQ(creator->_elevationPoints, 10) << "free changes nothing";
    creator->_terrainElevation = MapWaveTerrainCreator::TerrainElevation::medium;
    creator->_terrainSharpness = MapWaveTerrainCreator::TerrainSharpness::verySharpen;
    creator->UpdateCOnfiguration();
    EXPECT_FLOAT_EQ(creator->_climbDescentForce, 8);
    EXPECT_FLOAT_EQ(creator->_elevationPoints, 15);
    EXPECT_FLOAT_EQ(creator->_elevationPointsVariation, 15);
    EXPECT_FLOAT_EQ(creator->_spaceBetweenPoints, 10);
    EXPECT_FLOAT_EQ(creator->_spaceBetweenPointsVariation, 2.5f);

    creator->_terrainElevation = MapWaveTerrainCreator::TerrainElevation::extremSoft;
    creator->_terrainSharpness = MapWaveTerrainCreator::TerrainSharpness::extremRound;
    creator->UpdateCOnfiguration();
    EXPECT_FLOAT_EQ(creator->_spaceBetweenPoints, 27.5f);
    EXPECT_FLOAT_EQ(creator->_spaceBetweenPointsVariation, 20);
    creator->_terrainLength = 1000;
    for (const auto type : {MapWaveTerrainCreator::TerrainType::CLIMB, MapWaveTerrainCreator::TerrainType::DESCENT}) {
        creator->_terrainType = type;
        creator->GenerateTerrain();
        const std::vector<Vec3>& row = creator->Points();
        // 1000 / 27.5 = 36.4, cut to 36. The narrowest spacing is 27.5 - 20 = 7.5, the bound
        // below.
        ASSERT_EQ(row.size(), 36u);
        float x = 0, y = 0;
        for (const Vec3& point : row) {
            EXPECT_GE(point.x - x, 7.5f - 1e-4f);
            // Unlike the flat row, height here adds to that of the point before, so a climb has no
            // step down and a descent no step up.
            if (type == MapWaveTerrainCreator::TerrainType::CLIMB) {
                EXPECT_GE(point.y - y, -1e-4f);
                EXPECT_LE(point.y - y, 5 + 1e-4f);
            } else {
                EXPECT_LE(point.y - y, 1e-4f);
            }
            x = point.x;
            y = point.y;
        }
    }
}

}  // namespace
