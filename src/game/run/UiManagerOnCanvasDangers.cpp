/*
 * Runs the mission's three dangers: the empty tank, the rocket alert and the flood. Each pairs a
 * visible part with a tween, and the first two add a repeating call that counts seconds. The
 * methods that end a danger must undo all of this, because the fades loop forever and the calls
 * repeat until cancelled. An empty tank whose countdown runs out leads to the crash screen, unless
 * StopOutOfFuel comes first.
 */
#include <fmt/core.h>

#include "engine/scene/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/run/SingletonRace.h"
#include "game/run/SoundManager.h"
#include "game/run/UiManager.h"
#include "game/run/UiManagerOnCanvas.h"
#include "game/text/Lang.h"

namespace KQ {

using namespace engine;

namespace {

constexpr int JerrycansPerAttempt = 2;

}

void UiManagerOnCanvas::StartOutOfFuel() {
    StopOutOfFuel();
    _outOfFuelTf->Owner().SetActive(true);
    tween::Fade(*_outOfFuelTf, 0.7f, 0.1f, 1).SetEase(Ease::InExpo).Loops(Tween::Forever);
    _currentOutOfFuelTime = _maxOutOfFuelTime;
    InvokeRepeating("CountingOutOfFuelBeforeGameOver", &UiManagerOnCanvas::CountingOutOfFuelBeforeGameOver, 0, 1);
}

// Decrements before showing: from 5, the ticks show 4, 3, 2, 1 and 0, and the sixth, five seconds
// after the first, fails the mission.
void UiManagerOnCanvas::CountingOutOfFuelBeforeGameOver() {
    if (--_currentOutOfFuelTime >= 0) {
        _outOfFuelTf->_text = fmt::format("{}<br><size=100>{}</size>", Tr("outOfFuel"), _currentOutOfFuelTime);
        return;
    }
    // Without this the calls would go on and raise the crash screen again every second.
    StopOutOfFuel();
    _uiManager->ShowCrashScreen(true, Tr("outOfFuelMissionFail"));
}

void UiManagerOnCanvas::StopOutOfFuel() {
    _outOfFuelTf->Owner().SetActive(false);
    tween::Kill(*_outOfFuelTf);
    CancelInvoke(&UiManagerOnCanvas::CountingOutOfFuelBeforeGameOver);
}

// The reasons are tried in order, so a player without a backpack is told of that before any lack
// of jerrycans. InitJerrycan and PressJerrycanUse share this test, which keeps the message and the
// button in agreement.
const char* UiManagerOnCanvas::JerrycanRefusal() const {
    const GameSession& session = GameSession::Instance();
    if (session.GetBackpackStatus() == 0) return "noBackpack";
    if (session.GetPlayerResource("jerrycan") <= 0) return "noJerrycan";
    return _jerricanUsedInMission >= JerrycansPerAttempt ? "jerricanAlreadyUsed" : nullptr;
}

void UiManagerOnCanvas::InitJerrycan() {
    _jerrycanHolder->SetActive(true);
    _jerrycanAmountTf->_text = fmt::format("{:g}", GameSession::Instance().GetPlayerResource("jerrycan"));
    const char* refusal = JerrycanRefusal();
    _jerrycanMessageTf->_text = Tr(refusal ? refusal : "useJerrycan");
}

void UiManagerOnCanvas::PressJerrycanUse() {
    if (JerrycanRefusal()) {
        _uiManager->_soundManager->Error();
        tween::Pop(*_jerrycanHolder, 0.5f, 0.6f);
        return;
    }
    GameSession& session = GameSession::Instance();
    // JerrycanRefusal has already ruled out status 0, so there is a backpack to look up. Its share
    // is both the amount spent and the fuel the bike gains.
    const float share = GameDatas::Instance().GetBackpacksContent(session.GetBackpackStatus()).m_jerrycan;
    session.SpendResource("jerrycan", share);
    if (const auto bike = Race()._motorcycle_Controller) bike->AddFuel(share);
    _jerrycanUseAs->Play();
    ++_jerricanUsedInMission;
}

void UiManagerOnCanvas::DangerZoneRPGClip_activate(float alertTime) {
    _alertTime = alertTime;
    _uiManager->_soundManager->PlayRPGalert();
    tween::Pop(_dangerZoneRPGClip->SetActive(true), 2, 1);
    tween::Fade(*_dangerZoneRPGCG, 1, 0.5f, 1).SetEase(Ease::InCubic).Loops(Tween::Forever);
    // A second alert takes over the countdown; two repeating calls at once would make it run twice
    // as fast.
    CancelInvoke(&UiManagerOnCanvas::CountDownAlertTime);
    InvokeRepeating("CountDownAlertTime", &UiManagerOnCanvas::CountDownAlertTime, 0, 1);
}

void UiManagerOnCanvas::CountDownAlertTime() {
    if (--_alertTime != 0) _dangerZoneRPGTf2->_text = fmt::format("{:g}", _alertTime);
}

void UiManagerOnCanvas::DangerZoneRPGClip_desactivate() {
    if (Race().GetActiveDangerZoneEnemies() <= 0) HideRocketAlert();
}

void UiManagerOnCanvas::HideRocketAlert() {
    _dangerZoneRPGClip->SetActive(false);
    tween::Kill(*_dangerZoneRPGClip);
    tween::Kill(*_dangerZoneRPGCG);
    CancelInvoke(&UiManagerOnCanvas::CountDownAlertTime);
}

Object& UiManagerOnCanvas::Flood(const std::string& liquidType) const {
    if (liquidType == "water") return *_liquidDeath_water;
    if (liquidType == "acide") return *_liquidDeath_acide;
    if (liquidType == "lava") return *_liquidDeath_lava;
    if (liquidType == "concrete") return *_liquidDeath_concrete;
    Fail("there is no liquid \"{}\": use water, acide, lava or concrete", liquidType);
}

void UiManagerOnCanvas::PlayLiquidDeath(const std::string& liquidType, Vec3 collisionPoint) {
    constexpr Vec2 Drained{0, -Canvas::Height};
    RemoveLiquidDeath();
    _liquidActivated = Flood(liquidType).SetActive(true);
    // Set before the tween, whose one-second delay would otherwise show the flood at the height it
    // last reached.
    UpdateLiquidFlood(Drained);
    tween::Vector(*_liquidActivated, Drained, Vec2(0), 1, [this](Vec2 top) { UpdateLiquidFlood(top); }).Delay(1);
    _bubbles->Play();
    DoSplash(collisionPoint);
}

void UiManagerOnCanvas::UpdateLiquidFlood(Vec2 topOffset) {
    _liquidActivated->Get<Rect>()->SetOffsetMax(topOffset);
}

void UiManagerOnCanvas::DoSplash(Vec3 point) {
    if (_splashFx) _splashFx->SetPosition(point).SetActive(true);
}

void UiManagerOnCanvas::RemoveLiquidDeath() {
    if (!_liquidActivated) return;
    // The tween is killed before the pointer is cleared, since its callback dereferences
    // _liquidActivated.
    tween::Kill(_liquidActivated->SetActive(false));
    _liquidActivated = nullptr;
    _bubbles->Stop();
}

}  // namespace KQ
