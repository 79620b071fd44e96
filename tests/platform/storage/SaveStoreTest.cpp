/*
 * Checks that saved records survive damage, a full disk, a kill, another password or a folder that
 * cannot be used. A DataFolder holds the folder, a SaveStore on top of it keeps values in memory
 * and writes them as files, and Preferences saves through a store. Opening another store on the
 * same folder shows what reached the disk, while the store that wrote answers from memory. What
 * must die or give up its rights runs in a forked child, and the parent judges by the files or the
 * exit code.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "engine/scene/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Journal.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/RecordCipher.h"
#include "platform/storage/SaveStore.h"
#include "support/FullDisk.h"
#include "support/TestLog.h"

namespace platform {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The fixture records were encoded with it, and SavePassword() has to return the same one when the
// environment sets none.
constexpr const char* Password = "dL7#qv2!Rk9_tx4";

std::string Fixture(const std::string& name) {
    return ReadFile(test::DataPath("records/" + name)).value();
}

TEST(RecordCipher, ReadsRecordsOfAnIndependentWriterAndWritesTheSameLength) {
    const std::pair<const char*, const char*> records[]{
        {"SessionPlayer", R"({"_visit":3,"_plays":7})"},
        {"selectedSuit", R"("1a_civil_mecano_f")"},
        {"openedRateGamePopup", "true"},
        {"wholeBlock", R"("0123456789012345678901")"},
    };
    for (const auto& [name, json] : records) {
        EXPECT_EQ(DecodeRecord(Fixture(name), Password), json);
        // Only the sizes can be compared, as two encodings of one text differ.
        EXPECT_EQ(EncodeRecord(json, Password).size(), Fixture(name).size()) << name;
    }
}

TEST(RecordCipher, EveryLengthComesBackAndNoTwoRecordsAreAlike) {
    // Covers the lengths 0 to 49, adding one byte a round: 0, 37, 74, 111, 148 and so on, cut to a
    // char. A zero byte and bytes above 127 are thus among the content.
    for (std::string text; text.size() < 50; text += static_cast<char>(text.size() * 37)) {
        const std::string record = EncodeRecord(text, Password);
        EXPECT_EQ(DecodeRecord(record, Password), text);
        EXPECT_NE(EncodeRecord(text, Password), record);
    }
}

// Gives each test an empty folder of its own, held by one DataFolder throughout. A second
// DataFolder on it would be refused, but several stores may share this one, which is how a test
// plays several runs.
class SaveStoreTest : public testing::Test {
protected:
    /// As a new run of the game would see the folder.
    SaveStore Open(const char* password = Password) {
        SaveStore store(folder, password);
        store.SetEncoding(true);
        return store;
    }

    // Declared before the DataFolder that uses its path, so it is built first and destroyed last.
    TemporaryFolder temporary;
    DataFolder folder{temporary.Path()};
};

TEST_F(SaveStoreTest, EncodesOnlyOnceSwitchedOnAndKeepsTheLastValue) {
    SaveStore(folder, Password).Write("plain", "1");
    EXPECT_EQ(ReadFile(folder.File("plain")), "1");

    SaveStore store = Open();
    EXPECT_EQ(store.Read("rank"), std::nullopt);
    store.Write("rank", "1");
    store.Write("rank", "2");
    EXPECT_EQ(store.Read("rank"), "2");
    store.Flush();
    EXPECT_EQ(DecodeRecord(ReadFile(folder.File("rank")).value(), Password), "2");
}

TEST_F(SaveStoreTest, ReadsAFileOnlyOnce) {
    Open().Write("rank", "1");
    SaveStore store = Open();
    store.Read("rank");
    // With the file gone, the second Read can answer only from what the first one kept in memory.
    std::filesystem::remove(folder.File("rank"));
    EXPECT_EQ(store.Read("rank"), "1");
}

TEST_F(SaveStoreTest, SetsEveryDamagedRecordAsideWithoutOverwritingAnother) {
    const std::string good = Fixture("resources");
    // From nothing at all to a record that lacks just its end. The cut at 88 characters leaves 22
    // whole groups of four, so Base64 decoding alone does not reveal the damage.
    const std::string damaged[]{"", "not base64!", "====", good.substr(0, 88), good.substr(0, good.size() - 4)};
    for (const std::string& content : damaged) {
        WriteFileAtomically(folder.File("resources"), content);
        EXPECT_EQ(Open().Read("resources"), std::nullopt) << content;
        // Taking an error also removes it from the log, or the count would grow from 1 to 5 over
        // the rounds.
        EXPECT_EQ(test::TakeErrors("\"resources\" cannot be read"), 1);
    }
    for (size_t i = 0; i < std::size(damaged); ++i) {
        EXPECT_EQ(ReadFile(folder.File(fmt::format("resources.damaged-{}", i + 1))), damaged[i]);
    }
}

TEST_F(SaveStoreTest, ThePasswordIsASettingAndStaysOutOfTheLog) {
    // The variable belongs to the whole process, so it is cleared before the default is checked
    // and again afterwards, or later tests would get the other password.
    unsetenv("DUSTLINE_SAVE_PASSWORD");
    EXPECT_EQ(SavePassword(), Password);
    setenv("DUSTLINE_SAVE_PASSWORD", "swordfish", 1);
    EXPECT_EQ(SavePassword(), "swordfish");
    unsetenv("DUSTLINE_SAVE_PASSWORD");

    WriteFileAtomically(folder.File("resources"), Fixture("resources"));
    EXPECT_EQ(Open("swordfish").Read("resources"), std::nullopt);
    EXPECT_EQ(test::TakeErrors("swordfish"), 0);
    EXPECT_EQ(test::TakeErrors("another password"), 1);
}

TEST_F(SaveStoreTest, RefusesIdentifiersThatAreNoPlainFileName) {
    using namespace std::string_literals;
    // The s suffix keeps the length of the last one, three characters with a zero byte in the
    // middle; as a plain C string it would end after the "a" and pass as a good name.
    for (const std::string& identifier : {""s, "."s, ".."s, "../up"s, "a/b"s, "a\\b"s, "a\0b"s}) {
        EXPECT_THROW(Open().Write(identifier, "1"), std::runtime_error) << identifier;
        EXPECT_THROW(Open().Read(identifier), std::runtime_error) << identifier;
    }
}

TEST_F(SaveStoreTest, AFullDiskLeavesTheOldRecordOnDiskAndTheNewInMemoryUntilThereIsRoom) {
    SaveStore store = Open();
    store.Write("rank", "1");
    store.Flush();

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it is, because a process without privileges could not raise it
    // again; only the soft one drops to 16 bytes.
    const rlimit tiny{16, usual.rlim_max};
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // leaves the write to fail with EFBIG, the "File too large" of the warning.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_NO_THROW(store.Write("rank", "2"));
    store.Write("coins", "500");
    store.WriteFile("ghost", std::string(40, 'g'));
    store.Flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, handler);

    EXPECT_EQ(store.Trouble(), SaveTrouble::DiskFull);
    EXPECT_EQ(test::TakeWarnings("File too large"), 1) << "once, not at every save";
    // The two records and the file "ghost". They have to be counted soon after the limit is
    // lifted, since the store tries again by itself within seconds.
    EXPECT_EQ(store.Unsaved(), 3);
    EXPECT_EQ(store.Read("rank"), "2");
    EXPECT_EQ(store.Read("coins"), "500");
    ASSERT_NE(store.Unwritten("ghost"), nullptr);
    EXPECT_EQ(*store.Unwritten("ghost"), std::string(40, 'g'));
    EXPECT_EQ(Open().Read("rank"), "1");
    EXPECT_EQ(Open().Read("coins"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder.File("rank.tmp"))) << "no half record is left";

    // Once there is room again, with no other save to carry them.
    for (int wait = 0; wait < 100 && store.Unsaved() > 0; ++wait) usleep(100'000);
    EXPECT_EQ(store.Unsaved(), 0) << "written again within seconds";
    EXPECT_EQ(store.Trouble(), SaveTrouble::None);
    EXPECT_EQ(store.Unwritten("ghost"), nullptr);
    SaveStore next = Open();
    EXPECT_EQ(next.Read("rank"), "2");
    EXPECT_EQ(next.Read("coins"), "500");
    EXPECT_EQ(ReadFile(folder.File("ghost")), std::string(40, 'g')) << "a file is stored as it is";
}

TEST_F(SaveStoreTest, WhatAFullDiskHeldBackIsWrittenWhenTheStoreEndsAtTheLatest) {
    {
        SaveStore store = Open();
        // Declared after the store it writes through, so it ends first, while the store can still
        // take its values.
        Preferences preferences(store, "preferences.json");
        {
            const test::FullDisk full;
            store.Write("rank", "2");
            preferences.SetString("lang", "fr");
            store.Flush();
            EXPECT_EQ(store.Trouble(), SaveTrouble::DiskFull);
        }
    }  // closed at once, before any retry
    SaveStore next = Open();
    EXPECT_EQ(next.Read("rank"), "2");
    EXPECT_EQ(Preferences(next, "preferences.json").GetString("lang"), "fr");
    EXPECT_EQ(test::TakeWarnings("File too large"), 1);
}

/// Writes `values` as one group under the name of each, in a process that kills itself before its `renames`-th rename.
void WriteGroupAndDie(const DataFolder& folder, const std::map<std::string, std::string>& values, int renames) {
    // A child does the saving because the kill takes the whole process. With `renames` 0 it runs
    // to the end, which is how the old values get in place.
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        SaveStore store(folder, Password);
        store.SetEncoding(true);
        // Done before the counting starts, or the rename of the check would shift every number by
        // one.
        store.Flush();  // the password's check is written first
        KillBeforeRename(renames);
        {
            // The group is complete when this object ends, so its block has to close before the
            // Flush.
            const SaveStore::Group action(store);
            for (const auto& [identifier, value] : values) store.Write(identifier, value);
            // The map is sorted, so the first value is that of "coins": "500" for the old group,
            // "100" for the new.
            store.WriteFile("ghost", values.begin()->second);
        }
        store.Flush();
        _exit(0);
    }
    int status = 0;
    waitpid(saver, &status, 0);
}

TEST_F(SaveStoreTest, AKillBeforeAnyRenameOfAGroupLeavesAllOfItOldOrAllNew) {
    const std::map<std::string, std::string> old{{"coins", "500"}, {"owned", "{}"}, {"won", "false"}};
    const std::map<std::string, std::string> paid{{"coins", "100"}, {"owned", "{\"bike\":true}"}, {"won", "true"}};
    // The journal, then three records and a file: five renames, and a sixth that never comes.
    for (int renames = 1; renames <= 6; ++renames) {
        WriteGroupAndDie(folder, old, 0);
        WriteGroupAndDie(folder, paid, renames);
        // Opening the store finishes or drops what the child left. Killed before rename 1, the
        // journal is not in place and the old values stay; killed before rename 2, it is, and the
        // new values must appear though no record had been renamed yet.
        SaveStore next = Open();
        const bool isNew = next.Read("coins") == "100";
        for (const auto& [identifier, value] : isNew ? paid : old) {
            EXPECT_EQ(next.Read(identifier), value) << identifier << " after a kill before rename " << renames;
        }
        EXPECT_EQ(ReadFile(folder.File("ghost")), isNew ? "100" : "500");
        EXPECT_EQ(isNew, renames > 1) << "once the journal is in place, the group counts as written: " << renames;
        EXPECT_FALSE(std::filesystem::exists(folder.File(".journal")));
    }
}

TEST_F(SaveStoreTest, AJournalThatWasStillBeingWrittenDropsItsFilesAndAWholeOneIsFinished) {
    WriteFileAtomically(folder.File("coins"), "old");
    WriteFileAtomically(folder.File("coins.tmp"), "new");
    // The journal itself still has its temporary name, so the group does not count and coins.tmp
    // is dropped.
    WriteFileAtomically(folder.File(".journal.tmp"), "coins\n");
    SaveStore(folder, Password).Flush();
    EXPECT_EQ(ReadFile(folder.File("coins")), "old");
    EXPECT_FALSE(std::filesystem::exists(folder.File("coins.tmp")));
    EXPECT_FALSE(std::filesystem::exists(folder.File(".journal.tmp")));

    WriteFileAtomically(folder.File("coins.tmp"), "new");
    // The line "end" marks a whole journal. "owned" has no .tmp file, as when its rename was
    // already done, and "../outside" is no plain file name; neither may keep "coins" from its new
    // content.
    WriteFileAtomically(folder.File(".journal"), "coins\nowned\n../outside\nend\n");
    SaveStore(folder, Password).Flush();
    EXPECT_EQ(ReadFile(folder.File("coins")), "new");
    EXPECT_FALSE(std::filesystem::exists(folder.File(".journal")));
}

TEST_F(SaveStoreTest, UnderAnotherPasswordNothingIsReadSetAsideOrOverwrittenAndTheRightOneBringsAllBack) {
    {
        SaveStore store = Open();
        store.Write("rank", "3");
        store.WriteFile("ghost", "laps");
    }
    // Counts all entries of the folder, so a record set aside or an extra file would show below.
    const auto before = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    const std::string rank = ReadFile(folder.File("rank")).value();
    {
        SaveStore store = Open("swordfish");
        EXPECT_EQ(store.Trouble(), SaveTrouble::WrongPassword);
        EXPECT_EQ(store.Read("rank"), std::nullopt);
        store.Write("rank", "1");
        store.WriteFile("ghost", "other laps");
        EXPECT_EQ(store.Read("rank"), "1") << "the run goes on in memory";
        store.Flush();
        EXPECT_EQ(store.Trouble(), SaveTrouble::WrongPassword);
    }
    EXPECT_EQ(test::TakeErrors(""), 0);
    EXPECT_EQ(test::TakeWarnings("another password"), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), before) << "nothing set aside";
    EXPECT_EQ(ReadFile(folder.File("rank")), rank);
    EXPECT_EQ(ReadFile(folder.File("ghost")), "laps");
    EXPECT_EQ(Open().Read("rank"), "3");
}

TEST_F(SaveStoreTest, AFolderFromBeforeThePasswordCheckIsReadAndGetsOne) {
    // Written past the store, so the folder has a record but no password check.
    WriteFileAtomically(folder.File("resources"), Fixture("resources"));
    SaveStore store = Open();
    EXPECT_NE(store.Read("resources"), std::nullopt);
    store.Flush();
    EXPECT_EQ(Open("swordfish").Trouble(), SaveTrouble::WrongPassword);
    EXPECT_NE(Open().Read("resources"), std::nullopt);
    test::TakeWarnings("another password");
}

TEST_F(SaveStoreTest, ADamagedPasswordCheckIsWrittenAgainWhereTheRecordsAreOfThisPassword) {
    Open().Write("rank", "3");
    std::string check = ReadFile(folder.File(".passwordCheck")).value();
    check.back() ^= 1;  // as a bad sector leaves it
    WriteFileAtomically(folder.File(".passwordCheck"), check);
    {
        SaveStore store = Open();
        // The readable record "rank" vouches for the password, so a damaged check is not taken for
        // a wrong one.
        EXPECT_EQ(store.Trouble(), SaveTrouble::None);
        EXPECT_EQ(store.Read("rank"), "3");
        store.Write("rank", "4");
    }
    EXPECT_EQ(test::TakeWarnings("is damaged, and is written again"), 1);
    EXPECT_EQ(Open().Read("rank"), "4");
    EXPECT_EQ(Open("swordfish").Trouble(), SaveTrouble::WrongPassword) << "the check holds again";
    EXPECT_EQ(test::TakeWarnings("another password"), 1);
}

TEST_F(SaveStoreTest, WhatIsNoRegularFileOfAFewMegabytesIsADamagedRecordAndNothingWaitsForIt) {
    // Opening a pipe for reading normally waits for a writer, /dev/zero has no end, a folder has
    // no content to read, and the last file holds 50 << 20 = 52,428,800 bytes. Simply reading each
    // to its end would hang or fill the memory.
    const auto make = std::map<std::string, std::function<void(const std::string&)>>{
        {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"endless", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"huge", [](const std::string& path) { WriteFileAtomically(path, std::string(50 << 20, 'x')); }},
    };
    for (const auto& [name, create] : make) create(folder.File(name));
    WriteFileAtomically(folder.File("kept"), EncodeRecord("1", Password));
    SaveStore store = Open();
    for (const auto& [name, create] : make) {
        EXPECT_EQ(store.Read(name), std::nullopt) << name;
        EXPECT_EQ(test::TakeErrors(fmt::format("\"{}\" cannot be read", name)), 1) << name;
        EXPECT_TRUE(std::filesystem::exists(folder.File(name + ".damaged-1"))) << name;
    }
    EXPECT_EQ(store.Read("kept"), "1");
}

TEST_F(SaveStoreTest, AKillWhileSavingLeavesTheOldOrTheNewValue) {
    // Length and letter both differ, so a cut or mixed record matches neither value.
    const std::string values[]{std::string(3000, 'a'), std::string(5000, 'b')};
    Open().Write("record", values[0]);
    engine::RandomGenerator random;
    for (int kills = 0; kills < 60; ++kills) {
        // The pipe carries no data; its closing tells the parent that the child has opened its
        // store.
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            SaveStore store = Open();
            close(started[1]);
            for (int i = 1;; ++i) store.Write("record", values[i % 2]);
        }
        char nothing;
        // The parent's copy of the writing end must go first: read returns 0 only when no process
        // holds one, and would otherwise wait for ever.
        close(started[1]);
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(random.RangeInt(0, 15'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_THAT(Open().Read("record"), AnyOf(values[0], values[1]));
    }
}

TEST(DataFolder, IsCreatedAndRefusedToASecondCopyUntilTheFirstEnds) {
    const TemporaryFolder temporary;
    const std::string path = temporary.Path() + "/new/folder";
    {
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    EXPECT_NO_THROW(DataFolder{path});
}

TEST(DataFolder, HoldsOneCopyWhateverTheStateOfALockFileThatAnEarlierRunLeft) {
    const TemporaryFolder temporary;
    // A link that leads nowhere, so the lock cannot be opened through it, yet the folder must stay
    // usable and still refuse a second copy.
    std::filesystem::create_symlink("/nowhere/lock", temporary.Path() + "/.lock");
    const DataFolder first(temporary.Path());
    EXPECT_EQ(first.Unwritable(), "");
    EXPECT_THAT([&] { DataFolder second(temporary.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
}

TEST(DataFolder, OneThatCannotBeReadOrIsNoFolderIsPlayedInMemoryAndSaidSoOnce) {
    const TemporaryFolder temporary;
    const std::string locked = temporary.Path() + "/locked";
    std::filesystem::create_directory(locked);
    WriteFileAtomically(locked + "/rank", "1");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    // Others may pass through the outer folder but not list it. The child can thus reach each
    // path, and "locked", open to its owner alone, is what stops it.
    std::filesystem::permissions(temporary.Path(),
                                 std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    WriteFileAtomically(temporary.Path() + "/file", "");
    // A folder that may not be entered, a regular file, and a name of 4000 characters, beyond the
    // 255 that file systems commonly allow.
    const std::string paths[]{locked, temporary.Path() + "/file", temporary.Path() + "/" + std::string(4000, 'n')};
    for (const std::string& path : paths) {
        const int errors = engine::Log::ErrorCount();
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {  // as a user who may not enter the folders of others, which root always may
            // The group goes first, since after setuid the process would no longer have the right
            // to change it.
            if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
            try {
                const DataFolder folder(path);
                SaveStore store(folder, Password);
                store.SetEncoding(true);
                Preferences preferences(store, "preferences.json");
                // A failed expectation in the child would not reach the parent's results, so each
                // stage reports through an exit code of its own.
                if (store.Trouble() != SaveTrouble::FolderUnusable || store.Read("rank") != std::nullopt) _exit(4);
                store.Write("rank", "2");
                preferences.SetString("lang", "fr");
                store.Flush();
                if (store.Read("rank") != "2" || preferences.GetString("lang") != "fr") _exit(5);
                _exit(engine::Log::ErrorCount() == errors ? 0 : 6);
            } catch (const std::exception&) {
                _exit(2);
            }
        }
        int status = 0;
        waitpid(player, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << path.substr(0, 80) << ": " << status;
    }
    std::filesystem::permissions(temporary.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(locked + "/rank"), "1");
}

TEST(DataFolder, OneThatCannotBeCreatedIsPlayedInMemory) {
    const TemporaryFolder temporary;
    WriteFileAtomically(temporary.Path() + "/file", "");
    // The parent of the new folder is a regular file, so creating it has to fail.
    const DataFolder folder(temporary.Path() + "/file/saves");
    EXPECT_THAT(folder.Unwritable(), HasSubstr("cannot be created"));
    EXPECT_EQ(test::TakeWarnings("cannot be used"), 1);

    SaveStore store(folder, Password);
    EXPECT_EQ(store.Trouble(), SaveTrouble::FolderUnusable);
    store.Write("rank", "2");
    store.Flush();
    EXPECT_EQ(store.Read("rank"), "2");
    EXPECT_EQ(store.Trouble(), SaveTrouble::FolderUnusable);
    EXPECT_EQ(test::TakeWarnings("cannot write"), 0) << "the folder has said so already";
}

TEST(DataFolder, AReadOnlyOneIsReadAndPlayedWithoutSavingAndKeepsAllItHolds) {
    const TemporaryFolder temporary;
    const std::string path = temporary.Path() + "/saves";
    { const DataFolder used(path); }
    WriteFileAtomically(path + "/resources", "kept");
    std::filesystem::permissions(path + "/resources",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    std::filesystem::permissions(temporary.Path(),
                                 std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    // Creating and renaming files needs write permission on the folder itself, which this mode
    // gives to no one.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::others_read | std::filesystem::perms::others_exec);

    const pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) {  // as a user who may not write there, which root always may
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        try {
            const DataFolder folder(path);
            SaveStore store(folder, Password);
            // Unlike FolderUnusable, this state still lets the records on disk be read.
            if (folder.Unwritable().empty() || store.Trouble() != SaveTrouble::FolderUnwritable) _exit(4);
            if (store.Read("resources") != "kept") _exit(5);
            store.Write("resources", "won");
            store.Flush();
            _exit(store.Read("resources") == "won" && store.Trouble() == SaveTrouble::FolderUnwritable ? 0 : 6);
        } catch (const std::runtime_error&) {
            _exit(2);
        }
    }
    int status = 0;
    waitpid(player, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(path + "/resources"), "kept");
    // Only "resources" remains: the child added nothing, and the DataFolder that created the
    // folder left no file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path), {}), 1);
}

TEST(Preferences, OutlastTheRunAndSurviveADamagedFile) {
    const TemporaryFolder temporary;
    const DataFolder folder(temporary.Path());
    {
        SaveStore store(folder, Password);
        Preferences(store, "preferences.json").SetString("lang", "fr");
    }
    SaveStore store(folder, Password);
    EXPECT_EQ(Preferences(store, "preferences.json").GetString("lang"), "fr");

    WriteFileAtomically(folder.File("preferences.json"), R"({"lang": 7)");
    // The same store served this file before, so a new Preferences must read it from disk again
    // and not get a kept copy. Damage gives an empty value and a warning, not an exception.
    EXPECT_EQ(Preferences(store, "preferences.json").GetString("lang"), "");
    EXPECT_EQ(test::TakeWarnings("is damaged"), 1);
}

}  // namespace
}  // namespace platform
