/*
 * Checks how records are stored as JSON text and read back. LoadAndSaveAgain takes a record from
 * disk, saves it under a second name and compares the two raw texts, so one call covers reading
 * and writing. The other tests cover absent, unparsable, non-finite and oversized records, with
 * Restart separating the cases or the save from the later load.
 */
#include <filesystem>

#include "game/core/StoredRecords.h"
#include "game/core/Table.h"
#include "support/InstallTest.h"

namespace KQ {
namespace {

class SaveAndLoadTest : public test::InstallTest {
protected:
    template <class T>
    T LoadAndSaveAgain(const std::string& identifier) {
        T value = Store().TryLoad<T>(identifier).value();
        Store().Save("copy", value);
        // Comparing raw text, not values, also catches a change in key order, spacing or number
        // format.
        EXPECT_EQ(Raw("copy"), Raw(identifier));
        return value;
    }
};

TEST_F(SaveAndLoadTest, LoadsEveryRecordOfAnIndependentWriterAndWritesTheSameJson) {
    std::filesystem::copy(test::DataPath("records"), folder.Path());
    EXPECT_EQ(LoadAndSaveAgain<SessionPlayer>("SessionPlayer")._plays, 7);
    EXPECT_EQ(LoadAndSaveAgain<Table<float>>("resources").at("jerrycan"), 5.5f);
    EXPECT_EQ(LoadAndSaveAgain<Table<MissionsWon>>("missionsWon").at("1_0").m_bestScore, 61.25f);
    EXPECT_EQ(LoadAndSaveAgain<std::string>("selectedSuit"), "1a_civil_mecano_f");
    EXPECT_EQ(LoadAndSaveAgain<std::string>("wholeBlock"), "0123456789012345678901");
    EXPECT_TRUE(LoadAndSaveAgain<bool>("openedRateGamePopup"));
}

TEST_F(SaveAndLoadTest, AMissingRecordIsTheDefaultAndAnUnparsableNumberIsZero) {
    EXPECT_EQ(Store().Load("missing", 7), 7);
    // Broken JSON, JSON of the wrong shape, and 2^32 + 1, which would wrap to 1 in 32 bits.
    // Numbers become 0 and bools false, whatever the default; strings and structs take the
    // default. Four loads yield one error.
    for (const char* json : {"{oops", "[1]", "4294967297"}) {
        Restart();
        PutRaw("bad", json);
        EXPECT_EQ(Store().Load("bad", 7), 0) << json;
        EXPECT_FALSE(Store().Load("bad", true));
        EXPECT_EQ(Store().Load("bad", "default"), "default");
        EXPECT_EQ(Store().Load("bad", SessionPlayer{4, 5})._visit, 4);
        EXPECT_EQ(test::TakeErrors("does not parse"), 1);
    }
}

TEST_F(SaveAndLoadTest, FloatsKeepTheirDigitsAndNonNumbersAreRefused) {
    Store().Save("time", 61.3f);
    // The refused save must leave the earlier 61.3 in place.
    EXPECT_THROW(Store().Save("time", NAN), std::runtime_error);
    Restart();
    EXPECT_EQ(Raw("time"), "61.3");
    EXPECT_EQ(Store().Load("time", 0.f), 61.3f);
}

TEST_F(SaveAndLoadTest, ARecordOfMoreKeysThanAnyRealOneIsRefusedUnreadRatherThanReadForSeconds) {
    const auto keys = [](int count) {
        std::string json = "{";
        for (int key = 0; key < count; ++key) json += fmt::format("{}\"pickup{}\":true", key > 0 ? "," : "", key);
        return json + "}";
    };
    PutRaw("unicIdOwnedList", keys(5'000));
    // 100,000 keys exceed the limit of 10,000 and give an empty table.
    PutRaw("eventAlreadyPoped", keys(100'000));
    EXPECT_EQ(Store().Load("unicIdOwnedList", Table<bool>()).size(), 5'000);
    EXPECT_EQ(Store().Load("eventAlreadyPoped", Table<bool>()).size(), 0);
    EXPECT_EQ(test::TakeErrors("more than 10000 keys"), 1);
}

}  // namespace
}  // namespace KQ
