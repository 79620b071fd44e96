/*
 * Covers the ghost of the best run, both as a file format and as a companion on the track. The
 * GhostFile tests encode and decode samples against stored fixtures, without a level. The Ghost
 * tests win whole missions at chosen speeds and read the file that the recorder leaves in the data
 * folder.
 */
#include "engine/scene/Find.h"
#include "game/ghost/ZorvReplay_manager.h"
#include "platform/Services.h"
#include "platform/storage/Files.h"
#include "support/InstallTest.h"
#include "support/MissionTest.h"

namespace test {
using namespace engine;
using namespace KQ;

namespace {

std::string Fixture(const std::string& name) {
    return platform::ReadFile(DataPath("ghosts/" + name)).value();
}

// Samples with values that are easy to follow: the third has position (12, 1.5, 2). The rotation
// has unit length, as 0.8² + 0.6² = 1.
std::vector<GhostShot> ThreeSamples() {
    std::vector<GhostShot> shots;
    for (const float k : {0.f, 1.f, 2.f}) shots.push_back({0.3f, {6 * k, 1 + 0.25f * k, 2}, Quat(0.8f, 0, 0, 0.6f)});
    return shots;
}

struct Ghost : MissionTest {
    static ZorvReplay_manager& Recorder() { return *FindOfType<ZorvReplay_manager>(); }
    static std::string Path() { return platform::GetServices().dataFolder.File("ReplayRaceRecord_1_0"); }

    void Win(float speed) {
        run->steer = [speed](const playtest::Situation&, playtest::Intent& intent) { intent.speed = speed; };
        ASSERT_TRUE(RideToVictory());
        // Callers read the ghost file right after Win, so the end of the run is given time to
        // finish first.
        player.Wait(4);
        test::Settle();
    }
};

}  // namespace

TEST(GhostFile, IsWrittenAndReadByteForByteAsAnotherImplementationDoes) {
    EXPECT_EQ(EncodeGhost(ThreeSamples()), Fixture("three-samples"));
    EXPECT_EQ(DecodeGhost(Fixture("three-samples")), ThreeSamples());
    EXPECT_EQ(EncodeGhost({}), Fixture("no-samples"));
    EXPECT_TRUE(DecodeGhost(Fixture("no-samples")).empty());
}

TEST(GhostFile, AnotherClassEveryCutAHugeCountAndANonNumberAreRefused) {
    EXPECT_THROW(DecodeGhost(Fixture("other-class")), std::exception);
    const std::string whole = Fixture("three-samples");
    // Each shorter prefix, from zero bytes to one byte short of the whole, must throw instead of
    // giving a partial run.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(DecodeGhost(whole.substr(0, length)), std::exception);
    EXPECT_THROW(DecodeGhost(whole + '\0'), std::exception);

    constexpr size_t CountAt = 0x105;
    // The four bytes are 2147483647 in little-endian order. The message is checked so that the
    // refusal is known to come from the count and not from running out of data later.
    EXPECT_THAT([&] { DecodeGhost(std::string(whole).replace(CountAt, 4, "\xff\xff\xff\x7f")); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("cannot hold")));
    EXPECT_THROW(DecodeGhost(EncodeGhost({{.posMark = Vec3(NAN)}})), std::exception);
}

TEST_F(Ghost, RidesTheBestRunBesideThePlayerAndOnlyAFasterRunReplacesIt) {
    Begin(R"({"flat": 150})");
    EXPECT_FALSE(Recorder()._ghost->IsActiveSelf());
    // Speeds of 20, 12 and 25 make the second run slower than the first and the third faster.
    Win(20);
    const std::string firstRun = platform::ReadFile(Path()).value();

    player.Tap("Replay", 20);
    run->Start();
    ASSERT_TRUE(RideTo(150));
    EXPECT_TRUE(Recorder()._ghost->IsActiveSelf());
    EXPECT_THAT(Recorder()._ghost->Position(), IsNear(Position(), 1.5f));
    Win(12);
    EXPECT_EQ(platform::ReadFile(Path()), firstRun);

    player.Tap("Replay", 20);
    run->Start();
    Win(25);
    // A faster run takes less time and so leaves fewer samples and a smaller file.
    EXPECT_LT(platform::ReadFile(Path())->size(), firstRun.size());
}

TEST_F(Ghost, ADamagedFileGivesAWarningAndTheRunStartsWithoutIt) {
    platform::WriteFileAtomically(Path(), Fixture("three-samples").substr(0, 400));
    Begin(R"({"flat": 20})");
    EXPECT_EQ(TakeWarnings("no ghost"), 1);
    EXPECT_FALSE(Recorder()._ghost->IsActiveSelf());
    Win(25);
    // The damaged file must not block recording: the win replaces it with one that decodes.
    EXPECT_FALSE(LoadGhost(Path()).empty());
}

}  // namespace test
