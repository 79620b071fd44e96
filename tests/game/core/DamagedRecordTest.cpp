/*
 * Plays the game against storage that fails: a full disk, another password, a folder that is
 * read-only or no folder at all, a close in the middle of a ride, and each stored file damaged in
 * turn. The tests share one pattern: win the first mission, take a snapshot of the folder with
 * Files(), do the harm, then restart and compare both the files and what the player owns. Ending
 * the session before a snapshot or a change to the folder matters, because a running game may
 * still be writing. Expected warnings and errors are taken from the test log along the way.
 */
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "engine/scene/Random.h"
#include "engine/ui/Inspection.h"
#include "game/ghost/GhostFile.h"
#include "platform/storage/Files.h"
#include "platform/storage/RecordCipher.h"
#include "platform/storage/SaveStore.h"
#include "playtest/rider/MissionRun.h"
#include "support/BasecampTest.h"
#include "support/FullDisk.h"
#include "support/InstallTest.h"
#include "support/TestLog.h"

namespace KQ {
namespace {

/// The last three put what is no record in the file's place.
enum class Damage { CutShort, RandomBytes, WrongValue, Pipe, EndlessLink, Huge };

/// Every file that a player has after winning the first mission.
constexpr const char* StoredFiles[]{
    ".passwordCheck",     "BestRaceReplay_1_0",
    "MissionsNotes",      "ReplayRaceRecord_1_0",
    "SessionPlayer",      "analytics.jsonl",
    "bestRaceTime_1_0",   "lastMissionOpened",
    "leaderboards.json",  "missionProgressionLastPosition",
    "missionsOpen",       "missionsWon",
    "ownedBikes",         "ownedSuits",
    "ownedWeapons",       "preferences.json",
    "recordedFpsSetting", "recordedQualitySetting",
    "resources",          "selectedSuit",
    "totalMass",          "tutorialCategory_suit",
};

/// Files that every start of the game writes anew, and the tutorial that goes on at each visit of the basecamp.
bool ChangesAtEachStart(const std::string& file) {
    // Only the content of these files is exempt from the comparison; they must still exist after
    // the restart.
    return file == "SessionPlayer" || file == "analytics.jsonl" || file.starts_with("tutorialCategory_");
}

/// The same shape with a value of another kind at every leaf.
nlohmann::json Mistyped(const nlohmann::json& value) {
    if (value.is_object() || value.is_array()) {
        // Works on a copy and replaces items in place, so keys and lengths survive and only the
        // leaves change. An empty object or array comes back as it was.
        nlohmann::json wrong = value;
        for (auto& item : wrong) item = Mistyped(item);
        return wrong;
    }
    // An integer becomes the floating-point number -8589934592, four times the lowest 32-bit int,
    // so a reader that narrows it without a check goes out of range. A fraction becomes text.
    if (value.is_number()) return value.is_number_integer() ? nlohmann::json(-2147483648.0 * 4) : "x";
    if (value.is_string()) return -1e30;
    return 7;  // a truth, or nothing
}

std::string WrongValue(const std::string& file, const std::string& content) {
    // The ghost is encoded properly, so only its values are absurd: 3e38 lies close to the largest
    // float, about 3.4e38, and a rotation of four zeros has no length to normalise by.
    if (file.starts_with("ReplayRaceRecord_"))
        return EncodeGhost({{-1, {3e38f, -3e38f, 0}, engine::NoRotation}, {1e30f, {0, 1e9f, -1e9f}, {0, 0, 0, 0}}});
    // Encoding the changed JSON with the same password lets it pass the deciphering, so the damage
    // reaches the code that reads the values. Content that is no record, or holds no JSON, throws
    // and is handled as plain text below.
    try {
        const std::string json = platform::DecodeRecord(content, platform::SavePassword());
        return platform::EncodeRecord(Mistyped(nlohmann::json::parse(json)).dump(), platform::SavePassword());
    } catch (const std::exception&) {
    }
    std::string wrong;  // plain JSON, or a line of it each
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) {
        // A line that is not JSON by itself, such as one from the middle of an indented document,
        // is kept as it stands.
        if (nlohmann::json::accept(line)) line = Mistyped(nlohmann::json::parse(line)).dump();
        wrong += line + "\n";
    }
    // The whole text is tried as one document first. A log with two events on two lines is not
    // one, so there the version built line by line is returned.
    return nlohmann::json::accept(content) ? Mistyped(nlohmann::json::parse(content)).dump(2) : wrong;
}

std::string Damaged(const std::string& file, const std::string& content, Damage damage) {
    switch (damage) {
        // Rounds down, so 101 bytes leave 50, and an empty file stays empty.
        case Damage::CutShort: return content.substr(0, content.size() / 2);
        case Damage::RandomBytes: {
            // The seed comes from the file's name, so the noise does not depend on the clock or on
            // which cases ran before.
            engine::RandomGenerator dice(std::hash<std::string>{}(file));
            std::string bytes(content.size(), 0);
            for (char& byte : bytes) byte = static_cast<char>(dice.RangeInt(0, 256));
            return bytes;
        }
        case Damage::WrongValue: return WrongValue(file, content);
        // These kinds have no content to compute, as PutDamaged creates them itself. Naming them
        // instead of using a default lets the compiler warn about a kind that was added and
        // forgotten here.
        case Damage::Pipe:
        case Damage::EndlessLink:
        case Damage::Huge: break;
    }
    return content;
}

/// Puts the damaged file in the place of `path`.
void PutDamaged(const std::string& path, const std::string& content, Damage damage) {
    // The old file has to go first, since mkfifo and create_symlink both fail on a path that
    // exists.
    std::filesystem::remove(path);
    switch (damage) {
        // Opening a pipe for reading normally blocks until someone writes to it, so a game that
        // opens it like a file would hang at the start.
        case Damage::Pipe: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); break;
        // Reading /dev/zero never comes to an end, so a reader that looks for one would fill the
        // memory.
        case Damage::EndlessLink: std::filesystem::create_symlink("/dev/zero", path); break;
        // 50 << 20 is 52,428,800 bytes.
        case Damage::Huge: platform::WriteFileAtomically(path, std::string(50 << 20, 'x')); break;
        default: platform::WriteFileAtomically(path, Damaged(std::filesystem::path(path).filename(), content, damage));
    }
}

/// What a file holds, deciphered if it is a record.
std::string Readable(const std::string& content) {
    // Comparing deciphered text means that a record saved again with the same content counts as
    // unchanged even if its bytes differ. Plain files throw here and are compared as they are.
    try {
        return platform::DecodeRecord(content, platform::SavePassword());
    } catch (const std::exception&) {
        return content;
    }
}

/// Takes the rights of a user who may not write in folders of others, which root always may.
class AsAnotherUser {
public:
    AsAnotherUser() {
        // Any other user is already bound by the folder's permissions, so there is nothing to give
        // up.
        if (geteuid() != 0) return;
        // The group goes first, because without root's user id the process may no longer change
        // it. Only the effective ids change, which is what allows the way back.
        _wasRoot = setegid(65534) == 0 && seteuid(65534) == 0;
        EXPECT_TRUE(_wasRoot);
    }
    ~AsAnotherUser() {
        if (_wasRoot) {
            // The reverse order of the constructor: root's user id has to return before the group
            // can be set.
            EXPECT_TRUE(seteuid(0) == 0 && setegid(0) == 0);
        }
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;

private:
    bool _wasRoot = false;
};

class StoredRecordTest : public test::BasecampTest {
protected:
    /// From the boot scene to the results of the first mission, and back to the basecamp.
    void WinFirstMission() {
        camper->Arrive();
        camper->Choose("1_0");
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(camper->Launch());
        playtest::MissionRun run(*session);
        ASSERT_TRUE(run.Play());
        camper->Return();
    }

    /// What is on disk, once the disk has taken what the game gave it.
    std::map<std::string, std::string> Files() const {
        if (session) test::Settle();  // without one, its world has ended and waited for the disk
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            // A pipe or another unreadable entry still gets a place in the map under its name, so
            // a test can see that it is there.
            try {
                files[name] = platform::ReadFile(entry.path().string()).value();
            } catch (const std::exception&) {
                files[name] = "(no file that can be read)";
            }
        }
        return files;
    }

    /// Wins the second mission while the disk takes nothing, and returns the coins owned then.
    float WinSecondMissionOnAFullDisk() {
        // Lasts until the function returns, so the callers go on with room on the disk while the
        // win is still held in memory.
        const test::FullDisk full;
        Hands().Tap("Missions");
        test::Settle();
        Hands().Wait(0.5f);
        EXPECT_TRUE(SeesText("saveTroubleDiskFull")) << "the player is told";
        Hands().Tap("Message/Ok");

        camper->Choose("1_1");
        EXPECT_TRUE(camper->Launch()) << "Go does nothing on a full disk";
        playtest::MissionRun run(*session);
        EXPECT_TRUE(run.Play());
        EXPECT_FALSE(SeesText("saveTroubleDiskFull")) << "only once";
        camper->Return();
        EXPECT_TRUE(State().IsMissionWon("1_1"));
        EXPECT_TRUE(State().IsMissionOpen("1_2"));
        test::Settle();
        // The win exists in memory only: saves are waiting, and the replay of the second mission
        // has not reached the folder.
        EXPECT_GT(platform::GetServices().saveStore.Unsaved(), 0);
        EXPECT_EQ(Files().count("ReplayRaceRecord_1_1"), 0);
        return Owned("coin");
    }
};

class DamagedRecordTest : public StoredRecordTest,
                          public testing::WithParamInterface<std::tuple<const char*, Damage>> {};

TEST_F(StoredRecordTest, AFullDiskLosesNothingThatWasStored) {
    WinFirstMission();
    const std::map<std::string, std::string> before = Files();

    {
        const test::FullDisk full;
        // A fixed seed repeats the same choices in each run, as long as the same buttons are
        // offered.
        engine::RandomGenerator dice(5);
        for (int tap = 0; tap < 400; ++tap) {
            const std::vector<engine::Ref<engine::Control>> buttons = engine::Inspection::ReachableControls();
            // Nothing may be reachable at a given moment; then the loop only lets time pass, since
            // there is no button to pick.
            if (!buttons.empty()) Hands().TapAt(*engine::Inspection::PressPoint(*dice.Pick(buttons)));
            Hands().Wait(0.1f);
        }
        // Closed while the disk is still full, so that the saves made on closing fail as well.
        session.reset();
    }
    // Without this check the test would also pass if no tap had tried to save, and would prove
    // nothing.
    EXPECT_GT(test::TakeWarnings("File too large"), 0) << "the taps saved nothing";

    const std::map<std::string, std::string> after = Files();
    for (const auto& [name, content] : before) {
        ASSERT_TRUE(after.contains(name)) << name;
        EXPECT_EQ(Readable(after.at(name)), Readable(content)) << name;
    }
    // A file that is new since the snapshot may only be an empty one, left by a write that got no
    // further.
    for (const auto& [name, content] : after) EXPECT_TRUE(before.contains(name) || content.empty()) << name;
    Restart();
    camper->Arrive();
    EXPECT_GT(Owned("coin"), 12);
}

TEST_F(StoredRecordTest, AFullDiskKeepsTheRunInPlayAndTheNextSaveAfterSpaceIsFreedStoresIt) {
    WinFirstMission();
    const float coins = WinSecondMissionOnAFullDisk();
    EXPECT_GT(test::TakeWarnings("File too large"), 0);

    camper->Choose("1_2");  // with room on the disk again
    test::Settle();
    EXPECT_EQ(platform::GetServices().saveStore.Unsaved(), 0);
    EXPECT_EQ(platform::GetServices().saveStore.Trouble(), platform::SaveTrouble::None);
    Restart();
    camper->Arrive();
    EXPECT_TRUE(State().IsMissionWon("1_1"));
    EXPECT_EQ(Owned("coin"), coins);
    EXPECT_EQ(Files().count("ReplayRaceRecord_1_1"), 1);
    EXPECT_FALSE(SeesText("saveTroubleDiskFull"));
}

TEST_F(StoredRecordTest, AGameClosedOnceThereIsRoomAgainKeepsWhatAFullDiskHeldBack) {
    WinFirstMission();
    const float coins = WinSecondMissionOnAFullDisk();
    session.reset();  // closed with room again, and nothing saved since
    EXPECT_GT(test::TakeWarnings("File too large"), 0);

    Restart();
    camper->Arrive();
    EXPECT_TRUE(State().IsMissionWon("1_1"));
    EXPECT_TRUE(State().IsMissionOpen("1_2"));
    EXPECT_EQ(Owned("coin"), coins);
    EXPECT_EQ(Files().count("ReplayRaceRecord_1_1"), 1);
}

TEST_F(StoredRecordTest, AnotherPasswordCostsNothingAndIsSaidOnce) {
    WinFirstMission();
    const float coins = Owned("coin");
    session.reset();
    std::map<std::string, std::string> before = Files();
    before.erase("analytics.jsonl");  // a log of events, which goes on

    setenv("DUSTLINE_SAVE_PASSWORD", "swordfish", 1);
    Restart();
    camper->Arrive();
    EXPECT_TRUE(SeesText("saveTroubleWrongPassword"));
    EXPECT_FALSE(State().IsMissionWon("1_0")) << "played as a new player, in memory";
    WinFirstMission();
    EXPECT_FALSE(SeesText("saveTroubleWrongPassword")) << "only once";
    session.reset();
    unsetenv("DUSTLINE_SAVE_PASSWORD");
    std::map<std::string, std::string> after = Files();
    after.erase("analytics.jsonl");
    // Compares the raw bytes, so even a record written again with the same content could show up
    // as a difference.
    EXPECT_EQ(after, before) << "nothing set aside or overwritten";
    EXPECT_EQ(test::TakeWarnings("another password"), 1);

    Restart();
    camper->Arrive();
    EXPECT_TRUE(State().IsMissionWon("1_0"));
    EXPECT_EQ(Owned("coin"), coins);
    EXPECT_FALSE(SeesText("saveTroubleWrongPassword"));
}

TEST_F(StoredRecordTest, AReadOnlyFolderIsPlayedFromAndThePlayerIsToldOnce) {
    WinFirstMission();
    session.reset();
    const std::map<std::string, std::string> before = Files();
    namespace fs = std::filesystem;
    // Takes the right to write from everyone, the owner included, but keeps read and execute,
    // without which the saved files could not be opened.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                       fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
    {
        const AsAnotherUser player;
        Restart();
        camper->Arrive();
        EXPECT_TRUE(SeesText("saveTroubleUnwritable"));
        EXPECT_GT(Owned("coin"), 12) << "what was saved is played from";
        camper->Choose("1_1");
        EXPECT_FALSE(SeesText("saveTroubleUnwritable")) << "only once";
        ASSERT_TRUE(camper->Launch());
        playtest::MissionRun run(*session);
        ASSERT_TRUE(run.Play());
        camper->Return();
        EXPECT_TRUE(State().IsMissionWon("1_1"));
        EXPECT_FALSE(SeesText("saveTroubleUnwritable"));
        // Has to end inside this block, so that whatever the game writes on closing is still tried
        // without root's rights.
        session.reset();
    }
    fs::permissions(folder.Path(), fs::perms::owner_all);
    // The event log is compared too, unlike in the password test, as nothing at all could be
    // written here.
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(test::TakeWarnings("cannot be written"), 1);
    // These warnings are taken without a check of their number.
    test::TakeWarnings("lasts for this run");
    test::TakeWarnings("the scores");
}

TEST_F(StoredRecordTest, AFileWhereTheFolderShouldBeIsSaidOnceAndTheGamePlaysInMemory) {
    // The session ends before its folder disappears, so that it cannot write into the path while
    // it is being replaced.
    session.reset();
    std::filesystem::remove_all(folder.Path());
    platform::WriteFileAtomically(folder.Path(), "not a folder");
    Restart();
    camper->Arrive();
    EXPECT_TRUE(SeesText("saveTroubleUnusable"));
    Hands().Tap("Message/Ok");
    camper->Choose("1_0");
    ASSERT_TRUE(camper->Launch());
    playtest::MissionRun run(*session);
    ASSERT_TRUE(run.Play());
    camper->Return();
    EXPECT_TRUE(State().IsMissionWon("1_0"));
    EXPECT_FALSE(SeesText("saveTroubleUnusable")) << "only once";
    session.reset();
    // Files() is no help here, since a directory_iterator throws on a path that is not a folder.
    EXPECT_EQ(platform::ReadFile(folder.Path()), "not a folder");
    EXPECT_EQ(test::TakeWarnings("cannot be used"), 1);
    test::TakeWarnings("could not be written");
}

TEST_F(StoredRecordTest, ClosingTheGameInMidRideOrWhileItLoadsKeepsTheWin) {
    WinFirstMission();
    const float coins = Owned("coin");
    // Zero closes the game straight after Launch without starting the ride, 0.3 just after the
    // start, and 8 well into it.
    for (const float seconds : {0.f, 0.3f, 8.f}) {
        Restart();
        camper->Arrive();
        camper->Choose("1_1");
        ASSERT_TRUE(camper->Launch());
        playtest::MissionRun run(*session);
        if (seconds > 0) {
            run.Start();
            // The condition is never met, so only the time limit ends the ride.
            run.RideUntil([] { return false; }, seconds);
        }
        session.reset();  // as the window's close button does, wherever the ride is
    }
    Restart();
    camper->Arrive();
    EXPECT_TRUE(State().IsMissionWon("1_0"));
    EXPECT_TRUE(State().IsMissionOpen("1_1"));
    EXPECT_GE(Owned("coin"), coins) << "coins picked up on the way are kept";
    WinFirstMission();
}

TEST_P(DamagedRecordTest, TheGameStartsAndPlaysAndKeepsEveryOtherRecord) {
    const auto [file, damage] = GetParam();
    WinFirstMission();
    session.reset();
    const std::map<std::string, std::string> before = Files();
    // Guards the at() below, and catches a name in StoredFiles that the game no longer writes.
    ASSERT_TRUE(before.contains(file)) << "the first mission leaves no " << file;
    PutDamaged(folder.Path() + "/" + file, before.at(file), damage);

    Restart();
    camper->Arrive();
    Hands().Wait(2);
    for (const auto& [name, content] : Files()) {
        // Skips the damaged file, those rewritten at each start, and files that are new since the
        // snapshot.
        if (name == file || ChangesAtEachStart(name) || !before.contains(name)) continue;
        EXPECT_EQ(Readable(content), Readable(before.at(name))) << name;
    }
    for (const auto& [name, content] : before) {
        if (name != file) {
            EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/" + name)) << name;
        }
    }
    // The coins may be lost with this one file, so their number is checked in the other cases
    // only. The std::string makes this a comparison of text, as two const char* would compare
    // addresses.
    if (file != std::string("resources")) {
        EXPECT_GT(Owned("coin"), 12) << "the reward of the first mission";
    }
    // Holds even when ownedBikes is the damaged file, so the player is never left without this
    // bike.
    EXPECT_TRUE(State().CheckBikeIsOwned("bike_1_cross"));

    WinFirstMission();
    // Takes the messages that name the file without counting them, since not each kind of damage
    // has to be reported.
    test::TakeErrors(file);
    test::TakeWarnings(file);
}

std::string CaseName(const testing::TestParamInfo<DamagedRecordTest::ParamType>& info) {
    // Indexed by the enum's value, so the order must follow that of Damage and a new kind needs
    // its name here.
    constexpr const char* Damages[]{"CutShort", "RandomBytes", "WrongValue", "Pipe", "EndlessLink", "Huge"};
    std::string name = std::get<0>(info.param);
    // GoogleTest allows only letters, digits and underscores in these names: ".passwordCheck" cut
    // short becomes "_passwordCheck_CutShort".
    std::replace(name.begin(), name.end(), '.', '_');
    return name + "_" + Damages[static_cast<int>(std::get<1>(info.param))];
}

// 22 files with six kinds of damage make 132 cases, and a file added to StoredFiles brings six
// more.
INSTANTIATE_TEST_SUITE_P(EachFile, DamagedRecordTest,
                         testing::Combine(testing::ValuesIn(StoredFiles),
                                          testing::Values(Damage::CutShort, Damage::RandomBytes, Damage::WrongValue,
                                                          Damage::Pipe, Damage::EndlessLink, Damage::Huge)),
                         CaseName);

}  // namespace
}  // namespace KQ
