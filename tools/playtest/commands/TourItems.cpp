/*
 * Goes through the garage, the bike's parts, the armory and the outfits in one session, buying
 * things on the way. WriteSavedGame prepares the progress and the money before the camper arrives.
 * ItemTour then runs its steps in a fixed order, because later ones build on what earlier ones
 * bought or selected, and collects the verdict in one flag.
 */
#include "playtest/commands/TourItems.h"

#include "engine/ui/Canvas.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"
#include "game/core/Startup.h"
#include "playtest/Camper.h"

namespace playtest {
namespace {

/// Everything is listed, and there is money for it, but no ammunition.
void WriteSavedGame() {
    KQ::EnsureGameStarted();
    KQ::GameSession& state = KQ::GameSession::Instance();
    state.ChooseMission("2_9");
    state.SetMissionProgressionLastPosition();
    state.AddMissionsOpen("1_4");
    state.SetOpenedRateGamePopup();
    // The purchases of the whole tour draw on these two sums, so a further purchase may need more
    // here.
    state.AddResource("coin", 9000);
    state.AddResource("gem", 900);
    // Marks the four tutorials as done, so that their lessons do not get in the way of the taps.
    for (const std::string screen : {"suit", "mission", "bike", "weapon"}) {
        KQ::SaveAndLoad::Instance().Save("tutorialBasecampComplete_" + screen, true);
    }
}

class ItemTour {
public:
    explicit ItemTour(Session& session) : _session(session), _player(session.player) {}

    bool Run() {
        WriteSavedGame();
        Camper camper(_session);
        camper.Arrive();
        camper.Choose("1_4");
        Garage();
        BikeParts();
        Armory();
        Outfits();
        return _clean;
    }

private:
    /// Presses a button, and inspects what has come to rest after `seconds`.
    void Visit(const std::string& button, const std::string& screen, float seconds = 1.2f) {
        _player.Tap(button);
        _player.Wait(seconds);
        _clean &= _session.Inspect(screen);
    }

    void Garage() {
        _clean &= _session.Inspect("garage");
        // Has to be tried before the bullets are bought further down; the same button then leads
        // to the recommendation instead.
        Visit("Go", "garage-no-ammunition");
        _player.Tap("LaunchWarning/Back");
        Visit("BikeInfo", "garage-class");
        _player.Tap("BikeDetail/Close");
        Visit("SuspensionSetting", "garage-springs");
        _player.Tap("Suspension/Close");
        Visit("bike_7_enduro", "garage-for-sale");
        Visit("BuyBike", "garage-bought", 0.6f);

        const engine::Vec2 middle = engine::Canvas::Size() / 2.f;
        for (const char* quarter : {"1", "2", "3"}) {
            // Drags 360 across, centred on the canvas. The pictures are only taken, not inspected,
            // so they have no part in the verdict.
            _player.Drag(middle - engine::Vec2(180, 0), middle + engine::Vec2(180, 0));
            _player.Wait(1);
            _session.Shot(std::string("garage-orbit-") + quarter);
        }

        _player.Tap("Resources/bullet");
        _player.Tap("Shop/Buy");
        _player.Tap("BuyMessage/Ok");
        _player.Tap("Shop/Close");
        Visit("Go", "garage-recommendation");
        _player.Tap("LaunchWarning/Back");
        // Goes back from the newly bought bike, so the upgrades that follow are made on this one.
        _player.Tap("bike_1_cross");
    }

    void BikeParts() {
        for (const std::string part : KQ::BikeUpgradeParts) Visit("BikeParts/" + part, "garage-" + part, 2.4f);
        // Upgrades the part that the loop above selected last. With a highest level of 5 this taps
        // four times, and the fifth purchase below is the one that brings up the paint message.
        for (int level = 1; level < KQ::MaxUpgradeLevel; ++level) _player.Tap("BuyUpgrade");
        Visit("BuyUpgrade", "garage-paint-unlocked", 1.4f);
        Visit("PaintUnlocked/Ok", "garage-last-level");
        _player.Tap("BikeParts/paint");
        Visit("Paint3", "garage-paint", 1.4f);
    }

    void Armory() {
        Visit("Weapons", "armory");
        Visit("WeaponInfo", "armory-detail");
        _player.Tap("WeaponDetail/Close");
        Visit("weapon_rifle_2", "armory-for-sale");
        _player.Tap("BuyWeapon");
        // The parts come after the purchase, so they are looked at with the new rifle already
        // bought.
        for (const std::string part : KQ::WeaponUpgradeParts) Visit("WeaponParts/" + part, "armory-" + part);
    }

    void Outfits() {
        Visit("Outfit", "outfit");
        // These four are only tapped; what they change is first inspected together with the
        // backpack.
        for (const char* button : {"Gender", "SkinColor", "Helmet", "NextSuit"}) _player.Tap(button);
        Visit("Backpack", "outfit-for-sale");
    }

    Session& _session;
    Player& _player;
    bool _clean = true;
};

}  // namespace

bool TourItems(Session& session) {
    return ItemTour(session).Run();
}

}  // namespace playtest
