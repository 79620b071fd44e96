/*
 * Checks where the game's configuration values come from: a server or file, the record kept on the
 * device, or built-in defaults. A typical test restarts the installation with a configuration
 * address, calls Init and lets the world tick until CheckConfReady, then reads the getters. The
 * stored GameConfDatas record links the runs: once an answer has been accepted and saved, later
 * starts read that record instead of a new answer. Restart has to come before Init, because it
 * sets the address that the fetch uses.
 */
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "game/core/GameConf.h"
#include "platform/services/UrlRemoteConfig.h"
#include "platform/storage/Files.h"
#include "support/InstallTest.h"
#include "support/LoopbackServer.h"

namespace KQ {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;

/// Every key, with `changes` on top; a null takes a key out.
std::string Config(const nlohmann::json& changes = nlohmann::json::object()) {
    // The values mix JSON types on purpose: "-1" and "Yes" are strings, yet they are expected to
    // be read as the number -1 and as true.
    nlohmann::json config{
        {"checkVersion", "1.2.0"},
        {"monetizationModel", "b"},
        {"additionalRewardVictory", "on"},
        {"additionalRewardVictory_b", "40|2"},
        {"lastCheckpointSpawnCrashLimit", "-1"},
        {"unlockMissionWithObjectives", "Yes"},
        {"missionPositionToAskRate", 5},
        {"startResource_bullet", 10},
        {"startResource_coin", 20},
        {"startResource_gem", 30},
        {"startResource_jerrycan", 40},
    };
    config.merge_patch(changes);
    return config.dump();
}

class GameConfTest : public test::InstallTest {
protected:
    static GameConf& Conf() { return GameConf::Instance(); }

    /// Game time stands still, so only the service can make it ready.
    void InitAndWait() {
        Conf().Init();
        // The loop is bounded: 10,000 sleeps of at least 1 ms give the service ten seconds or
        // more, after which the assertion below fails instead of the test hanging.
        for (int waits = 0; waits < 10'000 && !Conf().CheckConfReady(); ++waits) {
            std::this_thread::sleep_for(1ms);
            world->Tick(0);
        }
        // A failed ASSERT returns from this helper alone, so the calling test still runs its
        // remaining checks.
        ASSERT_TRUE(Conf().CheckConfReady());
    }

    void StartWith(const std::string& body, int status = 200) {
        // The server lives until this function returns, so the answer has to be in by the end of
        // InitAndWait. Later checks see what Conf() holds, not the server.
        const LoopbackServer server(body, status);
        Restart({.configUrl = server.Url()});
        InitAndWait();
    }

    // Measures game time, not real time: it ticks 0.1 s frames without sleeping and returns the
    // frames times 0.1, so 600 frames give 60. The cap of 1000 frames ends the loop at 100 s when
    // readiness does not come.
    float SecondsUntilReady() {
        Conf().Init();
        int frames = 0;
        for (; frames < 1000 && !Conf().CheckConfReady(); ++frames) world->Tick(0.1f);
        return frames * 0.1f;
    }

    // "a" and 151 differ from the "b" and 20 that Config() sends, so a value taken from an answer
    // would show up here.
    void ExpectDefaults() {
        EXPECT_TRUE(Conf().CheckConfReady());
        EXPECT_EQ(Conf().GetMonetizationModel(), "a");
        EXPECT_EQ(Conf().Get_startResource_coin(), 151);
        EXPECT_FALSE(Store().Exists("GameConfDatas"));
    }
};

TEST_F(GameConfTest, TheFirstInstallTakesTheServersValuesAndKeepsThemForGood) {
    StartWith(Config());
    EXPECT_THAT(Conf().GetDataConfCheck(), HasSubstr("From remote<br>GameConf Remote checkVersion=1.2.0<br>"));
    EXPECT_EQ(Conf().Get_lastCheckpointSpawnCrashLimit(), -1);
    EXPECT_TRUE(Conf().Get_unlockMissionWithObjectives());
    // Config() sends 11 keys but the record has 15 fields, so fields that the answer did not name
    // are written as well.
    EXPECT_EQ(nlohmann::json::parse(Raw("GameConfDatas").value()).size(), 15u);

    // The second server offers 999 coins; reading 20 afterwards proves that the kept record wins
    // over a fresh answer.
    StartWith(Config({{"startResource_coin", 999}}));
    EXPECT_THAT(Conf().GetDataConfCheck(), HasSubstr("From device<br>"));
    EXPECT_EQ(Conf().Get_startResource_coin(), 20);
    // Model "b" selects the column additionalRewardVictory_b, whose "40|2" splits into 40 and 2.
    EXPECT_THAT(Conf().Get_additionalRewardVictory(), ElementsAre(40, 2));
}

TEST_F(GameConfTest, ANumberOutOfRangeGivesWayToItsDefaultBeforeItIsKept) {
    // 4,294,967,301 is 2^32 + 5: cut to 32 bits it would become a believable 5, so expecting the
    // default of 3 shows that it is judged at full width. Each value is judged alone: jerrycan
    // keeps its 40, -3 is accepted as a crash limit, and "-40|2" loses just its first half.
    StartWith(Config({{"startResource_coin", "9223372036854775807"},
                      {"startResource_gem", -1},
                      {"startResource_bullet", -1'000'000'000},
                      {"missionPositionToAskRate", 4'294'967'301},
                      {"lastCheckpointSpawnCrashLimit", -3},
                      {"additionalRewardVictory_b", "-40|2"}}));
    const auto expect = [] {
        EXPECT_EQ(Conf().Get_startResource_coin(), 151);
        EXPECT_EQ(Conf().Get_startResource_gem(), 26);
        EXPECT_EQ(Conf().Get_startResource_bullet(), 101);
        EXPECT_EQ(Conf().Get_startResource_jerrycan(), 40);
        EXPECT_EQ(Conf().Get_missionPositionToAskRate(), 3);
        EXPECT_EQ(Conf().Get_lastCheckpointSpawnCrashLimit(), -3);
        EXPECT_THAT(Conf().Get_additionalRewardVictory(), ElementsAre(0, 2));
    };
    expect();
    // Looks at the record itself: the default has replaced the bad number before saving, not
    // merely when it is read.
    EXPECT_EQ(Store().TryLoad<GameConfDatas>("GameConfDatas")->_startResource_coin, 151);

    // As an earlier version kept it.
    Store().Save("GameConfDatas", GameConfDatas{._monetizationModel = "b",
                                                ._additionalRewardVictory = "on",
                                                ._additionalRewardVictory_b = "-40|2",
                                                ._lastCheckpointSpawnCrashLimit = -3,
                                                ._missionPositionToAskRate = -5,
                                                ._startResource_bullet = -1e9f,
                                                ._startResource_coin = 9.2e18f,
                                                ._startResource_gem = -1,
                                                ._startResource_jerrycan = 40});
    // Works from the record just saved, without a restart or a fetch, so the same range checks
    // must also apply to values that come from the device.
    Conf().ComputeDatas();
    expect();
}

TEST_F(GameConfTest, ABadAnswerLeavesTheDefaultsAndSavesNothing) {
    // One flaw per answer: a fraction for a whole number, a missing key, a word that is neither
    // yes nor no, an overlong body, 30,000 nested arrays and a body that is no JSON. The last two
    // bodies are good, so there the status alone must refuse them.
    const std::pair<std::string, int> answers[]{
        {Config({{"startResource_gem", 1.5}}), 200},
        {Config({{"startResource_gem", nullptr}}), 200},
        {Config({{"unlockMissionWithObjectives", "perhaps"}}), 200},
        {Config({{"filler", std::string(100'000, 'x')}}), 200},
        {std::string(30'000, '[') + std::string(30'000, ']'), 200},
        {"<html>", 200},
        {Config(), 500},
        {Config(), 429},
    };
    for (const auto& [body, status] : answers) {
        SCOPED_TRACE(fmt::format("{} {:.300}", status, body));
        // Restart keeps the store, so an answer saved by mistake in one round would also spoil the
        // rounds after it.
        StartWith(body, status);
        ExpectDefaults();
    }
}

TEST_F(GameConfTest, IsReadyAtOnceWithNoAddressOrOfflineAndSoonWithNoServer) {
    // There is no tick between Init and the checks, so readiness has to be reached inside Init
    // itself.
    Conf().Init();
    ExpectDefaults();

    // This server is up and would give a good answer, so defaults in the offline run can be due to
    // the offline setting alone.
    std::optional<LoopbackServer> server(Config());
    const std::string url = server->Url();
    Restart({.configUrl = url, .offline = true});
    Conf().Init();
    ExpectDefaults();

    // Closing the server keeps the address but leaves nobody listening. That failure takes a
    // moment to come back, hence InitAndWait instead of an immediate check.
    server.reset();
    Restart({.configUrl = url});
    InitAndWait();
    ExpectDefaults();
}

TEST_F(GameConfTest, ASilentServerIsGivenUpAfterTheTimeLimitOrTheFallback) {
    const LoopbackServer silent(std::nullopt);
    // The service is swapped in place to give it a 50 ms limit. InitAndWait holds game time still,
    // so this real-time limit has to end the wait.
    platform::GetServices().remoteConfig.reset(
        new platform::UrlRemoteConfig({.url = silent.Url(), .limits{.time = 50ms}}));
    InitAndWait();
    ExpectDefaults();

    Restart({.configUrl = silent.Url()});
    // With no record on the device the game waits 60 game seconds for an answer. The tolerance is
    // one and a half frames of 0.1 s.
    EXPECT_NEAR(SecondsUntilReady(), 60, 0.15);
    ExpectDefaults();

    // Leaves a record on the device first. With one to fall back on, the wait drops from 60 to 10
    // game seconds, and the kept values are used instead of the defaults.
    StartWith(Config());
    Restart({.configUrl = silent.Url()});
    EXPECT_NEAR(SecondsUntilReady(), 10, 0.15);
    EXPECT_THAT(Conf().GetDataConfCheck(), HasSubstr("From device ForceEntrance"));
    EXPECT_EQ(Conf().Get_startResource_coin(), 20);
}

TEST_F(GameConfTest, ReadsAFileAddress) {
    const std::string path = folder.Path() + "/config.json";
    platform::WriteFileAtomically(path, Config());
    Restart({.configUrl = "file://" + path});
    InitAndWait();
    // The file says 5 and the default is 3, so 5 shows that the file was really read.
    EXPECT_EQ(Conf().Get_missionPositionToAskRate(), 5);
}

TEST_F(GameConfTest, AFileThatIsNoPlainFileOrTooLongIsRefusedAtOnce) {
    const std::string pipe = folder.Path() + "/pipe";
    const std::string endless = folder.Path() + "/endless";
    const std::string tooLong = folder.Path() + "/long.json";
    // Opening a pipe for reading blocks until somebody writes, and /dev/zero has no end, so either
    // could hold up a reader that trusts the path. The third file is an ordinary one that is
    // merely too long.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", endless);
    platform::WriteFileAtomically(tooLong, Config({{"filler", std::string(100'000, 'x')}}));
    for (const std::string& path : {pipe, endless, tooLong}) {
        SCOPED_TRACE(path);
        const auto start = std::chrono::steady_clock::now();
        Restart({.configUrl = "file://" + path});
        InitAndWait();
        ExpectDefaults();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    }
    // Lets a worker that was held up by the pipe go.
    close(open(pipe.c_str(), O_RDWR | O_NONBLOCK));
}

TEST_F(GameConfTest, ClosingNeitherWaitsForAFetchNorTakesItsAnswer) {
    const LoopbackServer silent(std::nullopt);
    Restart({.configUrl = silent.Url()});
    Conf().Init();
    // The clock starts with the fetch under way, so the 500 ms cover just the destruction of the
    // service, which must not wait for the silent server.
    const auto start = std::chrono::steady_clock::now();
    platform::GetServices().remoteConfig.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);

    const LoopbackServer server(Config());
    platform::GetServices().remoteConfig.reset(new platform::UrlRemoteConfig({.url = server.Url()}));
    Conf().Init();
    // Gives the answer time to arrive while no tick hands it over. The service is then replaced,
    // and the tick that follows must not deliver what the old one had fetched.
    std::this_thread::sleep_for(300ms);
    platform::GetServices().remoteConfig.reset(new platform::UrlRemoteConfig({}));
    world->Tick(0);
    EXPECT_FALSE(Conf().CheckConfReady());
}

TEST_F(GameConfTest, TheExtraRewardIsReadAsFarAsItMakesSense) {
    // A missing or unreadable second number leaves the first standing, so "40|x" gives 40 and 0,
    // while an unreadable first number voids both. An empty switch or an unknown model such as "z"
    // gives no reward.
    const struct {
        const char *onOrOff, *model, *column;
        std::array<int, 2> reward;
    } cases[]{
        {"", "c", "40|2", {0, 0}},  {"on", "c", "40|2", {40, 2}}, {"on", "z", "40|2", {0, 0}},
        {"on", "c", "40", {40, 0}}, {"on", "c", "40|x", {40, 0}}, {"on", "c", "x|2", {0, 0}},
    };
    for (const auto& each : cases) {
        Store().Save("GameConfDatas", GameConfDatas{._monetizationModel = each.model,
                                                    ._additionalRewardVictory = each.onOrOff,
                                                    ._additionalRewardVictory_c = each.column});
        Conf().ComputeDatas();
        EXPECT_EQ(Conf().Get_additionalRewardVictory(), each.reward) << each.model << ' ' << each.column;
    }
}

}  // namespace
}  // namespace KQ
