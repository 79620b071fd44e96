/*
 * Plays the way from the boot scene to the basecamp, through map, shop and garage into a mission
 * and back. The steps press buttons through the player and read the game's session and catalogue
 * to decide or to check what happened. They build on each other: Choose ends in the garage, where
 * UpgradeBike and Launch begin, and Return needs a mission's results on screen.
 */
#include "playtest/Camper.h"

#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "playtest/rider/MissionRun.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float Settling = 1.2f;  ///< seconds: the camera's flight

bool IsInBasecamp() {
    return Scenes().CurrentScene() == "BaseCamp";
}

bool CanPay(const KQ::Price& price) {
    return KQ::GameSession::Instance().GetPlayerResource(price.resource) >= price.amount;
}

}  // namespace

void Camper::Arrive() {
    _session.Boot();
    _player.Tap("Enter");
    WaitForBasecamp();
}

void Camper::WaitForBasecamp() {
    // The scene name alone is not enough, as loading may still be going on.
    if (!_player.WaitUntil([] { return IsInBasecamp() && !Scenes().IsLoading(); }, 5)) Fail("the basecamp never came");
    _player.Wait(0.3f);
}

void Camper::OpenMap() {
    const auto closePopups = [this] {
        for (const char* button : {"Message/Ok", "RateGame/Close", "CloseBrief"}) {
            if (Player::CanPress(button)) _player.Tap(button);
        }
    };
    // Popups can cover the button before the press and come up again with the map, hence the two
    // passes. Each button is tried once a pass, in the order listed.
    closePopups();
    _player.Tap("Missions");
    _player.Wait(0.3f);
    closePopups();
}

void Camper::Choose(const std::string& mission) {
    OpenMap();
    // A mission that is already selected is not tapped again. The second check catches a tap that
    // did not change the selection.
    if (KQ::GameSession::Instance().GetActualMissionId() != mission) _player.Tap("Map/" + mission);
    if (KQ::GameSession::Instance().GetActualMissionId() != mission) Fail("the mission {} is not open", mission);
    _player.Tap("Play");
    _player.Wait(Settling);
}

bool Camper::BuyPack(const std::string& counter, const std::string& pack) {
    _player.Tap("Resources/" + counter);
    _player.Tap(pack + "/Buy");
    // The confirmation is the sign of a purchase. It has to be closed before the shop can be.
    const bool bought = Player::CanPress("BuyMessage/Ok");
    if (bought) _player.Tap("BuyMessage/Ok");
    _player.Tap("Shop/Close");
    return bought;
}

bool Camper::UpgradeBike(const std::string& part) {
    const KQ::GameDatas& catalogue = KQ::GameDatas::Instance();
    const std::string& bike = KQ::GameSession::Instance().GetCurrentBikeId();
    // The level to buy is one above the present one: a part at level 2 asks for the price of level
    // 3.
    const int level = KQ::GameSession::Instance().GetUpgradeLevel(bike, part) + 1;
    if (level > KQ::MaxUpgradeLevel) return false;
    // Checked before any button is pressed, so a refusal leaves the garage as it was.
    if (!CanPay(catalogue.GetPriceToPay(catalogue.GetBikeUpgrade(KQ::UpgradeId(bike, part, level)), "bikeUpgrade")))
        return false;
    _player.Tap("BikeParts/" + part);
    _player.Tap("BuyUpgrade");
    _player.Wait(Settling);
    if (Player::CanPress("PaintUnlocked/Ok")) _player.Tap("PaintUnlocked/Ok");
    _player.Tap("ClosePart");
    return true;
}

std::optional<double> Camper::Launch() {
    const auto press = [this](const char* button) {
        // Taken before the tap, because the tap itself runs frames that belong to the measured
        // time.
        const double pressed = WallClock();
        _player.Tap(button);
        return pressed;
    };
    double pressed = press("Go");
    // A warning restarts the clock, so the time spent on answering it is not counted as launch
    // time.
    if (Player::CanPress("LaunchWarning/GoAnyway")) pressed = press("LaunchWarning/GoAnyway");
    if (!_player.WaitUntil([] { return !IsInBasecamp(); }, 1)) return std::nullopt;
    // Runs one more frame after the scene has changed, so that the mission's first frame is part
    // of the time.
    _session.Step();
    return WallClock() - pressed;
}

void Camper::Return() {
    if (Player::CanPress("Message/Ok")) _player.Tap("Message/Ok");
    _player.Tap("Continue");
    WaitForBasecamp();
}

}  // namespace playtest
