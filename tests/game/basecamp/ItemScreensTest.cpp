/*
 * Plays the basecamp's bike, weapon and outfit screens by tapping buttons by name, then checks
 * what the player sees, owns and takes into a mission. Progress and money go into the state before
 * the camp opens; after that the tests act mostly through taps and read the results from the
 * state, the screen, or the widgets and materials of the managers. The waits between taps are
 * measured against tweens, cues and popups, so changing such a duration in the game can break a
 * test here. Restarting within a test separates what was saved from what was merely shown.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "game/basecamp/Basecamp.h"
#include "game/basecamp/BasecampBikesManager.h"
#include "game/basecamp/BasecampSuitsManager.h"
#include "game/basecamp/BasecampWeaponAccessories.h"
#include "game/basecamp/BasecampWeaponsManager.h"
#include "game/basecamp/BikeOnBaseCamp.h"
#include "game/basecamp/ButtonPaintSelection.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/core/GameConf.h"
#include "game/run/SoundManager.h"
#include "support/BasecampTest.h"
#include "support/TestLog.h"

namespace KQ {
namespace {

using namespace engine;
using playtest::Player;

class ItemScreens : public test::BasecampTest {
protected:
    /// A player who has reached `mission`, with so much of both currencies.
    void Arrive(float funds, const std::string& mission = "2_9") {
        // Everything is put into the state before the camp opens, so the screens are built with
        // this progress and money.
        State().ChooseMission(mission);
        State().SetMissionProgressionLastPosition();
        State().AddNewPlay();  // no welcome gift
        // The purchase test needs the balance to be exactly `funds`: it arrives one unit short of
        // a price and later expects zero.
        State().AddResource("coin", funds);
        State().AddResource("gem", funds);
        camper->Arrive();
        // Leaves the garage open, which is where the tap sequences of the tests begin.
        camper->Choose("1_0");
    }

    void Tap(std::initializer_list<std::string> buttons) {
        for (const std::string& button : buttons) Hands().Tap(button);
    }

    static const GameDatas& Catalogue() { return GameDatas::Instance(); }
    static BasecampBikesManager& Garage() { return *FindOfType<BasecampBikesManager>(); }
    static Object& Eye() { return Camera::Main()->Owner(); }

    // Serves the camp's bike and the mission's alike, as long as the type has
    // `_meshRenderersBody`. It looks at the first body slot alone and at the paints of
    // bike_1_cross, so it says nothing about another bike.
    template <class Vehicle>
    static bool Wears(int paint) {
        const PaintSlots::Slot body = FindOfType<Vehicle>()->_meshRenderersBody.at(0);
        const std::string name = Catalogue().GetupBikeTextureConverter(PaintSlots::PaintKey("bike_1_cross", paint))[0];
        return body.renderer->GetMaterial(body.rank) == Resources<Material>::Load("Bikes/Paints/" + name);
    }
};

// One row of the purchase table: which price column to set up, how to reach the item, and what the
// purchase must cost and change.
struct Purchase {
    const char* column;
    std::vector<const char*> way;  ///< from the garage
    const char* button;
    Price price;
    // Asks State() anew at every call, so it stays valid although each row starts a new session.
    std::function<bool()> isBought;
};

// Each row presses the same button twice, first one unit short and then with the exact price. For
// the bike at 200 coins: arrive with 199, press, get the notice and still have 199; add 1, press
// again, own the bike and have 0.
TEST_F(ItemScreens, EveryPurchaseTakesItsColumnsPriceOrOpensTheShop) {
    const auto bike = [] { return State().CheckBikeIsOwned("bike_2_cross"); };
    const auto weapon = [] { return State().CheckWeaponIsOwned("weapon_pistol_2"); };
    const auto suit = [] { return State().CheckSuitIsOwned("1c_civil_everydayLeather_m"); };
    const auto engineLevel = [] { return State().GetUpgradeLevel("bike_1_cross", "engine") == 1; };
    const auto scopeLevel = [] { return State().GetUpgradeLevel("weapon_pistol_1", "wu_scope") == 1; };
    const std::vector<const char*> toSuit{"Outfit", "1c_civil_everydayLeather_m"};
    const Purchase purchases[]{
        {"a", {"bike_2_cross"}, "BuyBike", {200, "coin"}, bike},
        {"b", {"bike_2_cross"}, "BuyBike", {565, "coin"}, bike},
        {"c", {"bike_2_cross"}, "BuyBike", {25, "gem"}, bike},
        {"a", {"Weapons", "weapon_pistol_2"}, "BuyWeapon", {186, "coin"}, weapon},
        {"c", {"Weapons", "weapon_pistol_2"}, "BuyWeapon", {89, "gem"}, weapon},
        {"b", toSuit, "BuySuit", {120, "coin"}, suit},  // priced in videos
        {"c", toSuit, "BuySuit", {50, "gem"}, suit},
        {"a", {"engine"}, "BuyUpgrade", {9, "coin"}, engineLevel},
        {"a", {"Weapons", "wu_scope"}, "BuyUpgrade", {15, "coin"}, scopeLevel},
    };
    for (const auto& [column, way, button, price, isBought] : purchases) {
        SCOPED_TRACE(std::string(button) + " in column " + column);
        // Money and purchases of the row before must not carry over. The camper is built from the
        // session, so it has to be replaced after it.
        session.emplace(playtest::Options{});
        camper.emplace(*session);
        State();
        GameConfDatas configuration;
        configuration._monetizationModel = column;
        // The column is saved, then the configuration computed, and only then does the camp open,
        // so that the price on show and the price charged both belong to this row.
        SaveAndLoad::Instance().Save("GameConfDatas", configuration);
        GameConf::Instance().ComputeDatas();
        Arrive(price.amount - 1);
        for (const char* step : way) Hands().Tap(step);
        EXPECT_TRUE(Player::Sees(Catalogue().GetPriceText(price)));

        Hands().Tap(button);
        EXPECT_FALSE(isBought());
        EXPECT_TRUE(SeesText("NotEnoughResources"));
        EXPECT_EQ(State().GetPlayerResource(price.resource), price.amount - 1);

        // The refusal has opened the shop over the item, so it must be closed before the buy
        // button can be pressed again.
        Hands().Tap("Shop/Close");
        State().AddResource(price.resource, 1);
        Hands().Tap(button);
        EXPECT_TRUE(isBought());
        EXPECT_EQ(State().GetPlayerResource(price.resource), 0);
    }
}

// An unowned bike can be looked at, but neither ridden nor upgraded. Buying it must switch all
// three buttons at once, without leaving the screen.
TEST_F(ItemScreens, OnlyAnOwnedBikeCanBeLaunchedOrUpgraded) {
    Arrive(1000);
    Tap({"bike_4_superMotard"});
    EXPECT_FALSE(Player::CanPress("Go") || Player::CanPress("engine"));
    Tap({"BuyBike"});
    EXPECT_TRUE(Player::CanPress("Go") && Player::CanPress("engine"));
    EXPECT_FALSE(Player::CanPress("BuyBike"));
}

TEST_F(ItemScreens, ArrowsSkipHiddenItemsAndNeverRestOnOne) {
    Arrive(0, "1_1");
    EXPECT_FALSE(Player::CanPress("bike_2_cross"));
    // Were PreviousBike to wrap round from the first bike to the last, NextBike would lead back to
    // the first. Ending on bike_4_superMotard shows that the list stops at its start and that the
    // hidden bike_2_cross is stepped over.
    Tap({"PreviousBike", "NextBike"});
    EXPECT_EQ(State().GetCurrentBikeId(), "bike_4_superMotard");

    // However often the arrow is pressed, it must come to rest on a bike whose button can be
    // pressed.
    for (int i = 0; i < 8; ++i) Tap({"NextBike"});
    const std::string last = State().GetCurrentBikeId();
    EXPECT_TRUE(Player::CanPress(last));
    Tap({"Weapons", "NextWeapon"});

    // With no money nothing was bought, so this compares two kinds of looking: the bike last shown
    // is remembered over a restart, the weapon is not.
    Restart();
    camper->Arrive();
    EXPECT_EQ(State().GetCurrentBikeId(), last);
    EXPECT_EQ(State().GetCurrentWeaponId(), "weapon_pistol_1");
}

TEST_F(ItemScreens, UpgradesSuspensionAndKeptPaintReachTheMission) {
    Arrive(5000);
    const Bike& bike = Catalogue().GetBikeDatas("bike_1_cross");
    Tap({"engine"});
    // While a further level is on offer, the projected bar reaches beyond the current one.
    EXPECT_GT(Garage()._barsProjection[0]->_fillAmount, Garage()._barsCurrent[0]->_fillAmount);
    // Four levels leave the paint locked, and the panel must say that 1 is missing; the fifth,
    // bought next, unlocks it.
    Tap({"BuyUpgrade", "BuyUpgrade", "BuyUpgrade", "BuyUpgrade", "paint"});
    EXPECT_TRUE(Player::Sees(Tr("paintVsUpgrade", {{"[TAG]", "1"}})));

    Tap({"engine", "BuyUpgrade", "PaintUnlocked/Ok"});
    // Five levels are the most the engine takes: nothing is left to buy and the projected bar is
    // empty.
    EXPECT_FALSE(Player::CanPress("BuyUpgrade"));
    EXPECT_EQ(Garage()._barsProjection[0]->_fillAmount, 0);
    EXPECT_TRUE(SeesText("serie_1"));

    Tap({"paint", "Paint1", "Paint2"});  // the first is kept, the second only tried
    EXPECT_TRUE(Wears<BikeOnBaseCamp>(2) && SeesText("color_temp"));
    EXPECT_EQ(test::TakeLogLines(LogLevel::Info, "SelectPaint & keep material= paint_bike_1_cross_1"), 1);
    EXPECT_EQ(test::TakeLogLines(LogLevel::Info, "SelectPaint & tmp material= paint_bike_1_cross_2"), 1);
    // Stepping to another bike and back must drop the paint that was tried and bring back the one
    // kept.
    Tap({"ClosePart", "NextBike", "PreviousBike"});
    EXPECT_TRUE(Wears<BikeOnBaseCamp>(1) && !SeesText("color_temp"));

    Tap({"SuspensionSetting", "Setting4", "Suspension/Close", "Weapons", "wu_bulletType", "BuyUpgrade"});
    camper->Choose("1_0");
    ASSERT_TRUE(camper->Launch());
    Hands().Wait(1);

    const Bike& ridden = CurrentBikeDatas::Instance().GetCurrentBikeDatas();
    // Levels replace one another, so the fifth level's record counts alone, not the sum of five.
    // The suit's 1.05 is added in percentage points before the division: a level worth 10 would
    // give a factor of 1 + 11.05 / 100 = 1.1105.
    const float speedBonus =
        Catalogue().GetBikeUpgrade("upgrade_bike_1_cross_engine_5").m_speedMax + 1.05f;  // the suit
    const float damageBonus = Catalogue().GetWeaponUpgrade("upgrade_weapon_pistol_1_wu_bulletType_1").m_damage;
    EXPECT_FLOAT_EQ(ridden.m_speedMax, bike.m_speedMax * (1 + speedBonus / 100));
    // The suspension setting chosen above multiplies the spring by 1.2; it is no part of the
    // percentage bonuses.
    EXPECT_FLOAT_EQ(ridden.m_suspension_front_spring, bike.m_suspension_front_spring * 1.2f);
    EXPECT_FLOAT_EQ(CurrentBikeDatas::Instance().GetupCurrentWeaponDatas().m_damage, 0.4f * (1 + damageBonus / 100));
    EXPECT_TRUE(Wears<BikePaintOnMission>(1));
}

// A purchase must replay the cues of choosing an item, and those of the right kind: bike sound and
// burst in the garage, weapon sound in the armory.
TEST_F(ItemScreens, BuyingALevelChoosesTheItemAgain) {
    Arrive(1000);
    SoundManager& sounds = *Garage()._basecamp->_soundManager;
    const ParticleSystem& burst = *Garage()._bikeExplosionParticle;
    const auto buyAfterAWhile = [this](const char* part) {
        Tap({part});
        Hands().Wait(4);  // till the cues and the burst of the last choice are over
        Tap({"BuyUpgrade"});
    };
    buyAfterAWhile("engine");
    EXPECT_TRUE(sounds._swapBike->IsPlaying() && burst.IsPlaying());
    Tap({"ClosePart", "Weapons"});
    buyAfterAWhile("wu_scope");
    EXPECT_TRUE(sounds._swapWeapon->IsPlaying());
    // The long wait has let the bike's cue run out, so hearing it here would mean that the
    // weapon's purchase had started it again.
    EXPECT_FALSE(sounds._swapBike->IsPlaying());
}

TEST_F(ItemScreens, TheArmoryShowsTheMassesAsTheOtherScreensDo) {
    Arrive(0);
    Tap({"Weapons"});
    const auto armory = FindOfType<BasecampWeaponsManager>();
    EXPECT_TRUE(armory->_massTf->IsActiveAndEnabled());
    // Compared with the garage's label instead of a number, so the test holds whatever the mass is
    // and however it is written.
    EXPECT_EQ(armory->_massTf->_text, Garage()._massTf->_text);
    EXPECT_TRUE(Player::Sees(armory->_massTf->_text));
}

TEST_F(ItemScreens, TheOutfitsWayBackClosesItsDetail) {
    Arrive(1000);
    Tap({"Outfit", "NextSuit", "Backpack"});
    const auto outfits = FindOfType<BasecampSuitsManager>();
    ASSERT_TRUE(outfits->_buyButton->IsActiveSelf() && outfits->_backpackPopup->IsActiveSelf());
    // Hidden by hand, so that finding them active below proves that the way back switched them on.
    for (const Ref<Object>& object : outfits->_holderUpgradeClipToHide) object->SetActive(false);

    outfits->PressBackFromUpgradeCategory();
    EXPECT_FALSE(outfits->_buyButton->IsActiveSelf() || outfits->_backpackPopup->IsActiveSelf());
    // Over an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(outfits->_holderUpgradeClipToHide.empty());
    for (const Ref<Object>& object : outfits->_holderUpgradeClipToHide) EXPECT_TRUE(object->IsActiveSelf());
}

TEST_F(ItemScreens, OpeningThePaintPanelBuildsItsButtons) {
    Arrive(0);
    Object& holder = *Garage()._paintScrollerContentHolder;
    EXPECT_TRUE(holder.Children().empty());
    // The buttons are counted right after the call, with no frame in between, so the panel has to
    // build them before it returns.
    Garage().OpenPaintPanel();
    ASSERT_EQ(holder.Children().size(), size_t(GameDatas::PaintsPerBike));
    for (const Ref<Object>& paint : holder.Children()) EXPECT_TRUE(paint->Get<ButtonPaintSelection>());
}

TEST(ItemSeries, FollowTheSumOfLevels) {
    // The pairs sit at the edges: 6 still gives series 1 and 7 already 2, 34 gives 5 and 35 gives
    // 6. No levels at all give 0.
    const std::pair<int, int> cases[]{{0, 0}, {1, 1}, {6, 1}, {7, 2}, {21, 4}, {34, 5}, {35, 6}};
    for (const auto& [sum, serie] : cases) EXPECT_EQ(UpgradeScreen::SerieOf(sum), serie) << sum;
}

TEST_F(ItemScreens, TheOrbitFollowsTheFingerAndIsTakenUpAgainAfterAPart) {
    Arrive(0);
    const float yaw = Eye().EulerAngles().y;
    Hands().Drag({500, 360}, {700, 360});
    Input::TurnWheel({640, 360}, -40);
    Hands().Wait(2);
    // Yaw wraps at 360, so a plain difference would mislead: from 350 to 25 the turn is 35, not
    // -325.
    EXPECT_GT(DeltaAngle(yaw, Eye().EulerAngles().y), 30);
    EXPECT_NEAR(glm::distance(Eye().Position(), FindByName("OrbitTarget")->Position()), 6, 0.01f);

    // Escape must bring the camera back to this very place, not to some default position of the
    // orbit.
    const Vec3 orbiting = Eye().Position();
    Tap({"wheel"});
    Hands().Wait(1.2f);
    EXPECT_GT(glm::distance(Eye().Position(), orbiting), 2);
    EXPECT_TRUE(FindOfType<BikeUpgradeAnimation>());
    Hands().Press(Key::Escape);
    Hands().Wait(1);
    EXPECT_LT(glm::distance(Eye().Position(), orbiting), 0.2f);
    EXPECT_FALSE(FindOfType<BikeUpgradeAnimation>());

    // Leaving during the flight back must not hand the camera to the orbit.
    Tap({"wheel", "ClosePart", "Weapons"});
    // Longer than the flight back takes, so an orbit that took over at its end would show as a
    // camera away from the bench.
    Hands().Wait(2);
    EXPECT_LT(glm::distance(Eye().Position(), FindByName("BenchSpot")->Position()), 0.01f);
}

TEST_F(ItemScreens, TheHologramLastsUntilThePartIsClosedOrTheArmoryLeft) {
    Arrive(100);
    Tap({"Weapons"});
    const auto weapon = FindOfType<BasecampWeaponAccessories>();
    const Ref<MeshRenderer> magazine = weapon->_redParts.at("wu_mag").at(0);
    // Taken before any part is chosen, as this is the material that both ways out must restore.
    const MaterialPtr metal = magazine->GetMaterial();

    // The order counts: ClosePart leaves the armory open for the second pass, whereas Outfit
    // leaves it for good.
    for (const char* wayOut : {"ClosePart", "Outfit"}) {
        Tap({"wu_mag", "BuyUpgrade"});
        EXPECT_EQ(magazine->GetMaterial(), Resources<Material>::Load("Materials/HologramRed"));
        // Choosing another part turns the magazine from red to blue, but it stays a hologram while
        // a part is open.
        Tap({"wu_scope"});
        Hands().Wait(1.1f);
        EXPECT_EQ(magazine->GetMaterial(), Resources<Material>::Load("Materials/HologramBlue"));
        EXPECT_FLOAT_EQ(Camera::Main()->_fieldOfView, 36);
        Tap({wayOut});
        Hands().Wait(1.1f);
        EXPECT_EQ(magazine->GetMaterial(), metal);
        EXPECT_FLOAT_EQ(Camera::Main()->_fieldOfView, 60);
    }
}

TEST_F(ItemScreens, TheRidersLooksAreShownAndKept) {
    Arrive(1000);
    Tap({"Outfit", "NextSuit", "BuySuit", "Gender", "SkinColor", "Helmet", "Backpack"});
    const auto outfits = FindOfType<BasecampSuitsManager>();
    EXPECT_EQ(State().GetCurrentSuitId(), "1b_civil_adventure_f");
    // The expected fill is 1.05 * 1.25 / 10 = 0.13125.
    EXPECT_FLOAT_EQ(outfits->_barsCurrent[2]->_fillAmount, 1.05f * 1.25f / 10);

    // The second tap must start the popup's time afresh: 7 seconds after the first tap it is still
    // open, and it closes between 4 and 5.1 seconds after the second.
    Hands().Wait(3);
    Tap({"Backpack"});
    Hands().Wait(4);
    EXPECT_TRUE(outfits->_backpackPopup->IsActiveSelf());
    Hands().Wait(1.1f);
    EXPECT_FALSE(outfits->_backpackPopup->IsActiveSelf());

    Restart();
    camper->Arrive();
    EXPECT_EQ(State().GetSkinColorId(), 1);
    // One press of Helmet leads to the full helmet and two of Backpack to the large bag, both in
    // the version for the suit now worn.
    EXPECT_TRUE(FindByName("FullHelmet_1b_civil_adventure_f") && FindByName("LargeBag_1b_civil_adventure_f"));
}

TEST_F(ItemScreens, EveryItemHasItsModelItsPictureAndItsTexts) {
    Arrive(0);
    // Expectations instead of assertions, with the id in the message, so one run lists all the
    // items that lack something.
    const auto check = [](const auto& table, const std::string& stand, const std::string& folder) {
        const std::string images = "Ui/Images/" + folder;
        for (const auto& [id, record] : table) {
            EXPECT_TRUE(HasTemplate(stand + id)) << id;
            EXPECT_TRUE(HasSprite(images + id)) << id;
            EXPECT_TRUE(Lang::Instance().IsTextExist("title_" + id)) << id;
        }
    };
    check(Catalogue().GetBikeList(), "Bikes/baseCamp_", "BikeIllustration/");
    check(Catalogue().GetWeaponList(), "Weapons/baseCamp_", "WeaponIllustration/");
    check(Catalogue().GetSuitList(), "Suits/", "SuitIllustration/");
}

}  // namespace
}  // namespace KQ
