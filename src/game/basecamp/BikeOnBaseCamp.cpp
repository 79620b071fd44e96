/*
 * Shows the level badge beside an upgraded part and changes the paint of the bike on the
 * turntable. StartBikeUpgradeAnimation remembers the badge and level, and StartAnimation plays
 * them after the delay unless HideAnimation cancels it first. Paint is saved only when it is
 * permanent.
 */
#include "game/basecamp/BikeOnBaseCamp.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Label.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;

namespace {

constexpr float IntroSeconds = 0.5f;

void Unfold(Object& object, float scaleTo, float delay) {
    tween::Kill(object);
    object.SetLocalScale({1, 0, 1});
    tween::Scale(object, {1, scaleTo, 1}, IntroSeconds).SetEase(Ease::OutBack).Delay(delay);
}

// Moves along one axis, 0 for x and 1 for y, and leaves the other coordinates as they are.
void SlideIn(Object& object, int axis, float from, float to, float delay) {
    Vec3 place = object.LocalPosition();
    place[axis] = from;
    tween::Kill(object.SetLocalPosition(place));
    place[axis] = to;
    tween::MoveLocal(object, place, IntroSeconds).SetEase(Ease::OutBack).Delay(delay);
}

}  // namespace

void BikeUpgradeAnimation::IntroAnimation(int level) {
    _levelTf->_text = Tr("ui_level");  // "LEVEL" in the player's language
    _levelNumberTf->_text = std::to_string(level);
    Unfold(*_separator, 0.14f, 0);
    SlideIn(*_icon, 0, 98, 18, 0.2f);
    SlideIn(_levelNumberTf->Owner(), 1, 95, 5, 0.4f);
    // Each flourish starts 0.2 s after the one before: three of them start at 0.4, 0.6 and 0.8 s,
    // and the last is done at 1.3 s.
    for (size_t i = 0; i < _flourishes.size(); ++i)
        Unfold(*_flourishes[i].object, _flourishes[i].scaleTo, 0.4f + 0.2f * i);
}

void BikeOnBaseCamp::StartBikeUpgradeAnimation(const std::string& part, int level) {
    // Has to come before the new badge is stored, because it hides the one in
    // _currentBikeUpgradeAnimation; afterwards the old badge would stay on screen.
    HideAnimation();
    _currentBikeUpgradeAnimation = _bikeUpgradeAnimation.at(part);
    _currentUpgradeLevel = level;
    Invoke("StartAnimation", &BikeOnBaseCamp::StartAnimation, _startDelay);
}

void BikeOnBaseCamp::StartAnimation() {
    _currentBikeUpgradeAnimation->Owner().SetActive(true);
    _currentBikeUpgradeAnimation->IntroAnimation(_currentUpgradeLevel);
}

void BikeOnBaseCamp::HideAnimation() {
    CancelInvoke(&BikeOnBaseCamp::StartAnimation);
    if (_currentBikeUpgradeAnimation) _currentBikeUpgradeAnimation->Owner().SetActive(false);
}

int BikeOnBaseCamp::ChangeBikeColorFromStart(const std::string& bikeId) {
    const int rank = KeptPaint(bikeId);
    ChangeBikeColor(PaintKey(bikeId, rank));
    return rank;
}

void BikeOnBaseCamp::ChangeBikeColorFromButton(const std::string& bikeId, bool permanent, int rank) {
    GameSession::Instance().SetBikeColorPermanency(permanent);
    if (permanent) {
        // Key and rank are saved as a pair and must stay in step.
        SaveAndLoad::Instance().Save("Material_" + bikeId, PaintKey(bikeId, rank));
        SaveAndLoad::Instance().Save("Material_rank_" + bikeId, rank);
    }
    ChangeBikeColor(PaintKey(bikeId, rank));
}

}  // namespace KQ
