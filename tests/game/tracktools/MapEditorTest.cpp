/*
 * Checks the random track editor from its table up: the element catalogue, the draw of a family by
 * weight, the search for an element within that family, and whole generated tracks. A track is an
 * opening straight, then chunks of 200 m whose elements are joined exit to entry, then a closing
 * straight. Gaps and falls are not objects but shifts of the next entry. The fixture supplies
 * plain templates of known length, fills the per-chunk arrays and seeds the draws; weights must be
 * set after the chunk count, because their arrays are sized by it.
 */
#include <map>
#include <set>

#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"
#include "game/tracktools/MapEditor.h"
#include "support/TestLog.h"
#include "support/WorldTest.h"

namespace {
using namespace engine;

TEST(TrackElementCatalogue, HoldsItsRowsInOrderWithTheirClasses) {
    const std::vector<MapElement> rows = MapElementCatalogue();
    ASSERT_EQ(rows.size(), 432u);
    struct Row {
        // Counted from 1. A name may fill several rows that differ in softness, as
        // simpleBump_25_low does at 66 and 70, so a name alone does not identify a row.
        size_t position;
        const char* name;
        int size, scramble, softness;
        const char* family;
    };
    // clang-format off
    for (const Row& row : {
        Row{1,   "straightLine_20",           20,  3, 0, "straightLine"},
        Row{45,  "straightLine_100",          100, 0, 4, "straightLine"},
        Row{46,  "ramp_25_verySoft",          25,  3, 0, "ramp"},
        Row{66,  "simpleBump_25_low",         25,  3, 0, "bump"},
        Row{70,  "simpleBump_25_low",         25,  3, 1, "bump"},
        Row{158, "simpleHole_25_high",        25,  3, 3, "hole"},
        Row{162, "simpleHole_25_high",        25,  3, 4, "hole"},
        Row{227, "decent_50_verySoft_curved", 50,  2, 0, "decent"},
        Row{286, "u_25_soft",                 25,  3, 0, "u"},
        Row{287, "u_25_soft",                 25,  3, 1, "u"},
        Row{307, "gap_0_medium",              0,   3, 1, "gap"},
        Row{319, "plateforme_100_medium",     100, 0, 0, "plateforme"},
        Row{340, "loop_4_medium",             4,   0, 0, "loop"},
        Row{358, "doubleRamp_0_medium",       0,   0, 0, "doubleRamp"},
        Row{364, "doubleRamp_25_veryLow",     25,  2, 0, "doubleRamp"},
        Row{432, "jumpChain_f_80_hard",       80,  0, 0, "jumpChain"}}) {
        // clang-format on
        const MapElement& element = rows[row.position - 1];
        EXPECT_EQ(element._name, row.name) << row.position;
        EXPECT_EQ(element._size, row.size) << row.name;
        EXPECT_EQ(element._scramble, row.scramble) << row.name;
        EXPECT_EQ(element._softness, row.softness) << row.name;
        EXPECT_EQ(element._family, row.family) << row.name;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        // Ten rows, gap_0_medium among them, have no object to place.
        EXPECT_EQ(rows[i]._gameObjectExist, i < 305 || i >= 315) << rows[i]._name;
        EXPECT_TRUE(rows[i]._softness >= 0 && rows[i]._softness <= 4 && rows[i]._scramble >= 0 &&
                    rows[i]._scramble <= 3)
            << rows[i]._name;
    }
}

TEST(TrackElementCatalogue, NamesEachElementOnceAFamily) {
    std::map<std::string, std::set<std::string>> names;
    std::map<std::string, int> rowsOfName;
    for (const MapElement& row : MapElementCatalogue()) {
        names[row._family].insert(row._name);
        ++rowsOfName[row._name];
    }
    const std::map<std::string, size_t> expected{
        {"straightLine", 9},   {"ramp", 20},       {"bump", 64},    {"hole", 36},
        {"decent", 40},        {"climb", 40},      {"u", 16},       {"gap", 1},
        {"fall", 1},           {"plateforme", 4},  {"loop", 5},     {"bascule", 1},
        {"equilibrumPath", 4}, {"fallingPath", 4}, {"wellPath", 4}, {"doublePath", 4},
        {"doubleRamp", 6},     {"jumpChain", 54}};
    for (const auto& [family, count] : expected) EXPECT_EQ(names[family].size(), count) << family;
    EXPECT_EQ(names.size(), expected.size());
    // The expected counts add up to 313, the number of distinct names, so no name belongs to two
    // families.
    EXPECT_EQ(rowsOfName.size(), 313u);
    // Turns the count round: 249 names with one row, 44 with two, 5 with four and 15 with five
    // give 313 names and 249 + 88 + 20 + 75 = 432 rows.
    std::map<int, int> namesByRows;
    for (const auto& [name, count] : rowsOfName) ++namesByRows[count];
    EXPECT_EQ(namesByRows, (std::map<int, int>{{1, 249}, {2, 44}, {4, 5}, {5, 15}}));

    const std::vector<std::string> templates = MapElementTemplateNames();
    ASSERT_EQ(templates.size(), 311u);
    EXPECT_EQ(templates.front(), "straightLine_20");
    EXPECT_EQ(templates.back(), "jumpChain_f_80_hard");
}

/// An element that runs so many metres and rises so much: its entry at its origin, its exit at the far end.
void AddTemplate(Object& holder, const std::string& name, float length, float rise) {
    Instantiate(name,
                [length, rise](Object& element) {
                    element.CreateChild("Entry");
                    element.CreateChild("Exit", {length, rise, 0});
                },
                {.parent = holder});
}

/// A start point with the holder on it, and one template a name, standing at the template holder's origin.
class MapEditorTest : public test::WorldTest {
protected:
    void SetUp() override {
        Random() = RandomGenerator(7);
        Object& start = Object::Create("Start", {10, 5, -3});
        // Start and template holder stand far from the origin and from each other, so a position
        // carried over from the template would show.
        Object& templates = Object::Create("Templates", {500, -200, 0});
        for (const std::string& name : MapElementTemplateNames()) {
            // The number in these names is not taken as a length, so they get 30 m, as do names
            // whose number is 0: doubleRamp_0_medium is 30 m long, straightLine_20 is 20. Climbs
            // alone change height, by 4 m.
            const bool sized =
                !name.starts_with("loop") && name.find("Path") == std::string::npos && !name.starts_with("bascule");
            const int number = std::stoi(name.substr(name.find_first_of("0123456789")));
            AddTemplate(templates, name, sized && number > 0 ? static_cast<float>(number) : 30.f,
                        name.starts_with("climb") ? 4.f : 0.f);
        }
        editor = Object::Create("Editor").Add<MapEditor>();
        editor->_startMapPoint = start;
        editor->_mapEditorHolder = start.CreateChild("Holder");
        editor->_mapEditorElementsOriginal = templates;
        editor->_mapEditorBoard = Object::Create("Board");
        SetUpChunks(5);
    }

    // The editor reads its settings chunk by chunk, so these arrays need an entry for each chunk;
    // a softness array one short, for example, ends the generation with an error. A gap is 2 to 4
    // m and a fall 1 to 3 m here.
    void SetUpChunks(int chunks) {
        editor->_chunks = chunks;
        editor->_pathConfi1OnlyInChunk.assign(chunks, false);
        editor->_jumpChainOnlyInChunk.assign(chunks, false);
        for (auto* counts :
             {&editor->_loopExistInChunk, &editor->_basculeExistInChunk, &editor->_equilibrumPathExistInChunk,
              &editor->_fallingPathExistInChunk, &editor->_wellPathExistInChunk, &editor->_doublePathExistInChunk})
            counts->assign(chunks, 0);
        editor->_scrambleByChunks.assign(chunks, 1);
        editor->_softnessByChunks.assign(chunks, 2);
        editor->_minGapLength.assign(chunks, 2);
        editor->_maxGapLength.assign(chunks, 4);
        editor->_minFallLength.assign(chunks, 1);
        editor->_maxFallLength.assign(chunks, 3);
    }

    /// Every chunk gets these weights, in the order of the weighted families.
    void SetWeights(const std::array<int, 17>& weights) {
        // The order gives the meaning of a weight: index 0 is the straights, 8 the gaps, 9 the
        // falls, 16 the double paths. Jump chains and pathConfi1 have no weight here, as they come
        // in through arrays of their own.
        const std::array arrays{
            &editor->_straightLine, &editor->_ramp,           &editor->_doubleRamp,  &editor->_bump,
            &editor->_hole,         &editor->_decent,         &editor->_climb,       &editor->_u,
            &editor->_gap,          &editor->_fall,           &editor->_plateforme,  &editor->_loop,
            &editor->_bascule,      &editor->_equilibrumPath, &editor->_fallingPath, &editor->_wellPath,
            &editor->_doublePath};
        for (size_t i = 0; i < arrays.size(); ++i) arrays[i]->assign(editor->_chunks, weights[i]);
    }

    void Generate() {
        editor->GenerateRandomMap();
        Tick();  // the old track goes at the end of the frame
    }

    std::vector<Ref<Object>> Laid() const { return editor->_mapEditorHolder->Children(); }
    static std::string Kind(const Object& element) { return element.Name().substr(0, element.Name().find('_')); }

    Ref<MapEditor> editor;
};

TEST_F(MapEditorTest, ChunksAreLaidEndToEndWithGapsAndFallsInRange) {
    SetWeights({20, 10, 0, 10, 10, 10, 10, 0, 15, 15, 0, 0, 0, 0, 0, 0, 0});
    Tick();
    ASSERT_EQ(editor->_elements.size(), 311u);
    for (const int seed : {1, 2, 3}) {
        Random() = RandomGenerator(seed);
        Generate();
        const std::vector<Ref<Object>> laid = Laid();
        ASSERT_GT(laid.size(), 10u);
        EXPECT_EQ(laid.front()->Name(), "straightLine_20");
        EXPECT_EQ(laid.back()->Name(), "straightLine_20");
        // The track begins at the x and y of the start point, but on z 2 rather than its -3, and
        // the entries stay on that z throughout.
        EXPECT_THAT(laid.front()->Child(0).Position(), test::IsNear(Vec3(10, 5, 2), 1e-4f));
        int gaps = 0, falls = 0;
        for (size_t i = 1; i < laid.size(); ++i) {
            const Vec3 exit = laid[i - 1]->Child(1).Position(), entry = laid[i]->Child(0).Position();
            EXPECT_FLOAT_EQ(entry.z, 2);
            EXPECT_TRUE(laid[i]->IsActiveSelf());
            // With no object in the row to look for, a gap or a fall has to be read from the
            // distance between an exit and the next entry; less than 1 mm counts as joined.
            if (entry.x - exit.x < 1e-3f) {
                EXPECT_THAT(entry, test::IsNear(exit, 1e-3f)) << laid[i]->Name();
                continue;
            }
            // One gap is 2 m at the least; two in a row make 2 times 4 = 8 m across and, for
            // falls, 2 times 3 = 6 m down at the most.
            EXPECT_GE(entry.x - exit.x, 2 - 1e-3f);
            EXPECT_LE(entry.x - exit.x, 8 + 1e-3f) << "at most two gaps in a row";
            // A fall also moves forward, so only a lower entry tells it from a gap.
            const bool isFall = entry.y < exit.y - 1e-3f;
            (isFall ? falls : gaps) += 1;
            if (isFall) {
                EXPECT_LE(exit.y - entry.y, 6 + 1e-3f);
            }
        }
        EXPECT_GT(gaps + falls, 0);
        const float length = laid.back()->Child(1).Position().x - laid.front()->Child(0).Position().x;
        EXPECT_GE(length, 1000 + 20) << "each chunk reaches its 200 m, and the closing straight follows";
        // A chunk ends with the element that takes it to 200 m, so it can overshoot by one element
        // of 100 m and a gap of 4 m.
        EXPECT_LE(length, 1000 + 20 + 5 * 104);
        EXPECT_FLOAT_EQ(editor->CurrentChunkLength(), 20) << "the closing straight is counted";
    }
}

TEST_F(MapEditorTest, FamiliesAreDrawnByTheirWeights) {
    Tick();
    // Weights that add up to 100 act as percentages, and the fixed seed keeps these samples the
    // same from run to run.
    SetWeights({10, 20, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40});
    editor->SetupProbabilitiesElements();
    std::map<std::string, int> draws;
    constexpr int Draws = 20000;
    for (int i = 0; i < Draws; ++i) ++draws[editor->PickupRandomElementFamily()];
    EXPECT_EQ(draws.size(), 4u);
    EXPECT_NEAR(draws["straightLine"], Draws * 0.1, Draws * 0.01);
    EXPECT_NEAR(draws["ramp"], Draws * 0.2, Draws * 0.01);
    EXPECT_NEAR(draws["bump"], Draws * 0.3, Draws * 0.01);
    EXPECT_NEAR(draws["doublePath"], Draws * 0.4, Draws * 0.01);

    SetWeights({0, 30, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // the missing 40 go to the straights
    editor->SetupProbabilitiesElements();
    draws.clear();
    for (int i = 0; i < Draws; ++i) ++draws[editor->PickupRandomElementFamily()];
    EXPECT_NEAR(draws["straightLine"], Draws * 0.4, Draws * 0.015);

    // The default chunk 0 totals 188: the ranges stop at 1 with "gap", and what follows is never drawn.
    editor->_straightLine = {12, 11, 11, 11, 11};
    for (auto* weights :
         {&editor->_ramp, &editor->_doubleRamp, &editor->_bump, &editor->_hole, &editor->_decent, &editor->_climb,
          &editor->_u, &editor->_gap, &editor->_fall, &editor->_plateforme, &editor->_loop, &editor->_bascule,
          &editor->_equilibrumPath, &editor->_fallingPath, &editor->_wellPath, &editor->_doublePath})
        *weights = {11, 12, 11, 11, 11};
    // The ranges are built from the weights of the current chunk, so the chunk is set first.
    editor->SetCurrentChunk(0);
    editor->SetupProbabilitiesElements();
    // 12 + 7 times 11 = 89 after eight families; the ninth, gap, brings it to exactly 100, which
    // leaves nine that can be drawn.
    EXPECT_FLOAT_EQ(editor->Ranges().at("u")[1], 0.89f);
    EXPECT_FLOAT_EQ(editor->Ranges().at("gap")[1], 1.f);
    draws.clear();
    for (int i = 0; i < Draws; ++i) ++draws[editor->PickupRandomElementFamily()];
    EXPECT_EQ(draws.count("fall"), 0u);
    EXPECT_EQ(draws.size(), 9u);
}

TEST_F(MapEditorTest, SearchesMoveSoftnessAndScrambleByAStepAtMost) {
    std::map<int, int> fromZero, fromTwo, fromTopScramble;
    for (int i = 0; i < 4000; ++i) {
        // At either end of the scale half the draws stay and half step inward. In the middle half
        // stay and a quarter go each way: 4000 draws from 2 give about 1000 ones and 1000 threes.
        ++fromZero[MapEditor::GetNuance5(0)];
        ++fromTwo[MapEditor::GetNuance5(2)];
        ++fromTopScramble[MapEditor::GetNuance4(3)];
    }
    EXPECT_EQ(fromZero.size(), 2u);
    EXPECT_NEAR(fromZero[1], 2000, 150);
    EXPECT_EQ(fromTwo.size(), 3u);
    EXPECT_NEAR(fromTwo[1], 1000, 120);
    EXPECT_NEAR(fromTwo[3], 1000, 120);
    EXPECT_EQ(fromTopScramble.size(), 2u);
    EXPECT_NEAR(fromTopScramble[2], 2000, 150);

    Tick();
    test::TakeLogLines(LogLevel::Info, "foundItems");
    std::set<std::string> chains;
    // With 54 chains and 2000 draws, missing even one is very unlikely, and the seed settles it.
    for (int i = 0; i < 2000; ++i) chains.insert(editor->SearchRandomElementBy("jumpChain", 3, 2));
    EXPECT_EQ(chains.size(), 54u) << "every chain, whatever softness and scramble are asked";
    EXPECT_EQ(test::TakeLogLines(LogLevel::Info, "foundItems jumpChain_"), 2000 * 54);
    // The one name fills five rows, and 9 lies outside both scales, so neither value narrows this
    // family.
    EXPECT_EQ(editor->SearchRandomElementBy("gap", 9, 9), "gap_0_medium");
    EXPECT_EQ(test::TakeLogLines(LogLevel::Info, "foundItems gap_0_medium _size=0"), 5);
    test::TakeLogLines(LogLevel::Info, "SearchRandomElementBy rand=");
    EXPECT_THROW(editor->SearchRandomElementBy("pathConfi1", 0, 0), std::runtime_error);
    EXPECT_EQ(test::TakeLogLines(LogLevel::Info, "SearchRandomElementBy rand=0"), 1);
}

TEST_F(MapEditorTest, ForcedElementsOpenTheirChunkAndJumpChainsFillOne) {
    SetUpChunks(2);
    SetWeights({40, 30, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Special elements are asked for by chunk while their weights are 0, so those found on the
    // track were forced. Asking for two well paths lays one.
    editor->_loopExistInChunk = {1, 0};
    editor->_wellPathExistInChunk = {2, 0};
    editor->_doublePathExistInChunk = {0, 1};
    editor->_jumpChainOnlyInChunk = {false, true};
    Tick();
    // The second track must show the same forced elements, so generating may not use up the
    // counts.
    for (int track = 0; track < 2; ++track) {
        Generate();
        const std::vector<Ref<Object>> laid = Laid();
        ASSERT_GT(laid.size(), 6u);
        // laid[0] is the opening straight; the forced elements come next, the loop before the well
        // path.
        EXPECT_EQ(Kind(*laid[1]), "loop");
        EXPECT_EQ(Kind(*laid[2]), "wellPath");
        size_t i = 3;
        int specials = 0;
        for (; i < laid.size() && Kind(*laid[i]) != "doublePath"; ++i) {
            specials += Kind(*laid[i]) == "loop" || Kind(*laid[i]) == "wellPath";
            EXPECT_NE(Kind(*laid[i]), "jumpChain");
        }
        EXPECT_EQ(specials, 0) << "one of each, however many are asked";
        ASSERT_LT(i, laid.size()) << "the second chunk opens with its double path";
        for (++i; i + 1 < laid.size(); ++i) EXPECT_EQ(Kind(*laid[i]), "jumpChain") << laid[i]->Name();
    }
}

TEST_F(MapEditorTest, TheSameSeedLaysTheSameTrackAgain) {
    SetWeights({20, 10, 10, 10, 10, 10, 10, 10, 5, 5, 0, 0, 0, 0, 0, 0, 0});
    Tick();
    const auto names = [this] {
        std::vector<std::string> found;
        for (const Ref<Object>& element : Laid()) found.push_back(element->Name());
        return found;
    };
    Random() = RandomGenerator(11);
    Generate();
    const std::vector<std::string> first = names();
    Random() = RandomGenerator(11);
    Generate();
    EXPECT_EQ(names(), first) << "nothing of the last track is carried into the next";
}

TEST_F(MapEditorTest, ABadChunkEndsTheGenerationWithAnError) {
    SetWeights({100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // pathConfi1 has no element to draw, so the build gets through chunk 0 and fails in chunk 1.
    editor->_pathConfi1OnlyInChunk = {false, true, false, false, false};
    Tick();
    Generate();
    EXPECT_EQ(test::TakeErrors("the family \"pathConfi1\""), 1);
    EXPECT_GT(Laid().size(), 1u) << "what was laid stays";

    editor->_pathConfi1OnlyInChunk.assign(5, false);
    // Chunks 0 to 3 still have a softness; the fifth chunk is the first without one.
    editor->_softnessByChunks.pop_back();
    Generate();
    EXPECT_EQ(test::TakeErrors("_softnessByChunks has 4 entries and no entry for chunk 4"), 1);

    // Gaps of no length and nothing else: the chunk keeps the 20 m of the opening straight and
    // would never fill, so the limit of 1000 elements ends it.
    SetWeights({0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0});
    editor->_softnessByChunks.assign(5, 2);
    editor->_minGapLength.assign(5, 0);
    editor->_maxGapLength.assign(5, 0);
    Generate();
    EXPECT_EQ(test::TakeErrors("chunk 0 is still at 20 of its 200 m after 1000 elements"), 1);
}

TEST_F(MapEditorTest, NoChunksLeaveTheTwoStraights) {
    SetUpChunks(0);
    Tick();
    Generate();
    ASSERT_EQ(Laid().size(), 2u);
    EXPECT_THAT(Laid()[1]->Child(0).Position(), test::IsNear(Laid()[0]->Child(1).Position(), 1e-4f));
    editor->CheckNewBalanceProbabilities();
    EXPECT_EQ(test::TakeLogLines(LogLevel::Info, "CheckNewBalanceProbabilities"), 0);
}

TEST_F(MapEditorTest, TheBalanceCheckWritesEachChunksTotal) {
    CheckProbabilities& check = Object::Create("Check").Add<CheckProbabilities>();
    // No weights are set here, so these totals come from the editor's own. Seventeen families at
    // 11 make 187, and totals over 100 are written as they are.
    check.CheckNewBalanceProbabilities();
    for (const char* total : {"(0) > 188%", "(1) > 202%", "(2) > 187%", "(3) > 187%", "(4) > 187%"})
        EXPECT_EQ(test::TakeLogLines(LogLevel::Info, total), 1) << total;
    EXPECT_EQ(test::TakeLogLines(LogLevel::Info, "> _chunks=5 _straightLine.length=5"), 5);

    editor->OpenCloseMapEditorBoard();
    EXPECT_FALSE(editor->_mapEditorBoard->IsActiveSelf());
    editor->OpenCloseMapEditorBoard();
    EXPECT_TRUE(editor->_mapEditorBoard->IsActiveSelf());

    // The check looks for an active editor itself; one that is switched off counts as none.
    editor->Owner().SetActive(false);
    check.CheckNewBalanceProbabilities();
    EXPECT_EQ(test::TakeErrors("found no active MapEditor"), 1);
}

}  // namespace
