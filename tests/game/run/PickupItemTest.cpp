/*
 * These tests check what pickups are worth under each price model, which of them show an amount or
 * flash, and which stay taken for good. The fixture keeps the data folder apart from the game
 * session, so a test can end and start the game on the same saves, or take a new folder to become
 * a new player. Earnings are measured as the difference in the balance over a ride.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Find.h"
#include "engine/ui/Label.h"
#include "game/core/GameConf.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"
#include "game/run/PickupItem.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManagerOnCanvas.h"
#include "platform/storage/DataFolder.h"
#include "playtest/Session.h"
#include "playtest/rider/MissionRun.h"
#include "playtest/rider/TestTrack.h"

namespace KQ {
namespace {

using namespace engine;

/// Every kind that has a label, once and not, as the first mission lays them out from x = 60.
constexpr const char* Assortment = R"({"flat": 120, "with": [
    {"coin": 5}, {"coin": 10, "once": true, "id": "hoard"}, {"gem": 15, "id": "jewel"},
    {"gem": 20, "once": false, "amount": 5}, {"key": 25, "id": "door", "amount": 5}, {"bullet": 30},
    {"nitro": 35}, {"fuel": 40}]})";

/// The game started on one data folder as often as a test likes.
class PickupItemTest : public testing::Test {
protected:
    /// Ends the game, if it runs, starts it again with the player's earnings and the price model `model`, and rides
    /// into the first mission laid out as `pieces`.
    void Launch(const std::string& model, const std::string& pieces = Assortment) {
        // The run was built on the session, so it has to go first. On the first launch both are
        // empty and the resets do nothing.
        run.reset();
        session.reset();
        session.emplace(playtest::Options{.dataDir = folder->Path()});
        GameConfDatas configuration;
        configuration._monetizationModel = model;
        // The order matters: the model is saved, then computed into the settings, and only then
        // are the pickups laid out with its amounts.
        SaveAndLoad::Instance().Save("GameConfDatas", configuration);
        GameConf::Instance().ComputeDatas();
        playtest::LoadTestTrack(pieces);
        run.emplace(*session);
        run->Start();
    }

    static PickupItem& Pickup(const std::string& name) {
        // Taken pickups are inactive, so the search has to include those. The name is the pickup's
        // id, or its kind if it has none, and must be on the track.
        return *FindByName(name, Include::Inactive)->Get<PickupItem>();
    }
    /// The amount shown above it, if any.
    static std::string Label(const std::string& name) {
        const PickupItem& pickup = Pickup(name);
        return pickup._canvas->IsActiveSelf() ? pickup._tf->_text : "";
    }
    static float Owned(const char* resource) { return GameSession::Instance().GetPlayerResource(resource); }
    bool RideUntilTaken(const std::string& name) {
        return run->RideUntil([&] { return Pickup(name).IsCollected(); }, 20);
    }

    /// A new player, on a data folder of its own.
    void Install() {
        run.reset();
        session.reset();
        // This destroys the old folder before it makes a new one, so the session that uses it must
        // already be gone.
        folder.emplace();
    }

    // Members are destroyed in reverse order: run, session, folder. Each is built on the one above
    // it, so this order has to stay.
    std::optional<platform::TemporaryFolder> folder{std::in_place};
    std::optional<playtest::Session> session;
    std::optional<playtest::MissionRun> run;
};

TEST_F(PickupItemTest, TheCatalogueSetsTheAmountsOfCoinsAndOneTimeGemsByPriceModel) {
    const struct {
        const char* model;
        int coin, hoard, jewel;
    } models[] = {{"a", 2, 40, 3}, {"b", 1, 36, 2}, {"c", 1, 20, 1}};
    for (const auto& [model, coin, hoard, jewel] : models) {
        SCOPED_TRACE(model);
        // A new player for each model, or the hoard and the jewel taken under the last one would
        // no longer be there.
        Install();
        Launch(model);
        EXPECT_EQ(Pickup("coin")._qt, coin);
        EXPECT_EQ(Pickup("hoard")._qt, hoard);
        EXPECT_EQ(Pickup("jewel")._qt, jewel);
        EXPECT_EQ(Pickup("gem")._qt, 5) << "a gem that comes back keeps its amount";
        const float coins = Owned("coin"), gems = Owned("gem");
        ASSERT_TRUE(RideUntilTaken("fuel"));
        // With model "a" this is 2 * (2 + 40) = 84 coins, and 2 * (3 + 5) = 16 gems below.
        EXPECT_EQ(Owned("coin") - coins, 2 * (coin + hoard)) << "coins and gems count twice";
        EXPECT_EQ(Owned("gem") - gems, 2 * (jewel + 5));
    }
}

// An amount shows only if its kind allows it and it is above 3: the key of 5 fails on its kind,
// and the jewel, worth exactly 3 under model "a", fails at the limit.
TEST_F(PickupItemTest, OnlyCoinsGemsAndBulletsOfMoreThanThreeShowTheirAmount) {
    Launch("a");
    EXPECT_EQ(Label("hoard"), "40");
    EXPECT_EQ(Label("coin"), "");
    EXPECT_EQ(Label("jewel"), "") << "3 is not more than 3";
    EXPECT_EQ(Label("gem"), "5");
    EXPECT_EQ(Label("door"), "") << "a key";
    EXPECT_EQ(Label("bullet"), "12");
    EXPECT_EQ(Label("nitro"), "");
    EXPECT_EQ(Label("fuel"), "");
}

TEST_F(PickupItemTest, OnlyASpecialPickupFlashesAndRingsOnTheOverlays) {
    Launch("a");
    const UiManagerOnCanvas& overlays = *Race()._UiManagerOnCanvas;
    ASSERT_TRUE(RideUntilTaken("coin"));
    EXPECT_FALSE(overlays._specialPickupImg->IsActiveSelf());
    ASSERT_TRUE(RideUntilTaken("hoard"));
    EXPECT_TRUE(overlays._specialPickupImg->IsActiveSelf());
    EXPECT_TRUE(overlays._specialPickupAs->IsPlaying());
}

TEST_F(PickupItemTest, AOneTimePickupStaysTakenAfterTheGameIsStartedAgain) {
    Launch("a");
    ASSERT_TRUE(RideUntilTaken("fuel"));
    const float coins = Owned("coin"), gems = Owned("gem"), keys = Owned("key");
    // The second start shows that the taken state also outlives a session in which nothing was
    // picked up.
    for (int start = 0; start < 2; ++start) {
        Launch("a");
        for (const char* once : {"hoard", "jewel", "door"}) EXPECT_FALSE(Pickup(once).Owner().IsActiveSelf()) << once;
        for (const char* again : {"coin", "gem", "bullet", "nitro", "fuel"}) {
            EXPECT_TRUE(Pickup(again).Owner().IsActiveSelf()) << again;
        }
        EXPECT_EQ(Owned("coin"), coins);
        EXPECT_EQ(Owned("gem"), gems);
        EXPECT_EQ(Owned("key"), keys);
    }
}

}  // namespace
}  // namespace KQ
