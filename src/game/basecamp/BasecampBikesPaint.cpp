/*
 * Fills the paint panel, puts a pressed paint on the bike and announces new paints. The bike's
 * level sum drives it: it is handed to each button as that is built, and measured against the
 * catalogue's thresholds for the panel's title and the unlock popup. A pressed button goes through
 * ApplyPaint, which paints the bike, names the colour, moves the highlight and sprays.
 */
#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Motion.h"
#include "game/basecamp/BasecampBikesManager.h"
#include "game/basecamp/BikeOnBaseCamp.h"
#include "game/basecamp/ButtonPaintSelection.h"
#include "game/catalogue/GameDatas.h"
#include "game/run/SoundManager.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;

void BasecampBikesManager::BuildPaintButtons() {
    // The panel is rebuilt at each opening; without this, a second set of buttons would be added
    // to the first.
    Clear(*_paintScrollerContentHolder);
    for (int rank = 0; rank < GameDatas::PaintsPerBike; ++rank) {
        Object& object = Instantiate("UI/PaintButton", Placement{.parent = _paintScrollerContentHolder});
        object.SetName(fmt::format("Paint{}", rank));
        ButtonPaintSelection& button = *object.Get<ButtonPaintSelection>();
        button.FeedButton(rank, LevelSum(), *this);
        if (rank == PaintSlots::KeptPaint(SelectedId())) SetCurrentButtonSelected(button);
    }
    SetupNextUpgradeForPaintUnlock();
}

void BasecampBikesManager::SetupNextUpgradeForPaintUnlock() {
    const auto thresholds = GameDatas::Instance().GetBikeLevelGrantPaint();
    const int sum = LevelSum();
    // Finds the first threshold strictly above the sum, so one just reached counts as passed. The
    // list must be in ascending order and not empty. With thresholds 3, 6 and 9, a sum of 4 finds
    // 6 and announces 2 more levels; a sum of 6 finds 9, the last, and shows the plain title.
    const auto next = std::ranges::upper_bound(thresholds, sum);
    // The last threshold belongs to no paint.
    _holderPaintPanelTf->_text = next >= thresholds.end() - 1
                                     ? Tr("paintTitle")
                                     : Tr("paintVsUpgrade", {{"[TAG]", std::to_string(*next - sum)}});
}

void BasecampBikesManager::SetCurrentButtonSelected(ButtonPaintSelection& button) {
    // The old button goes off before the new one comes on, so pressing the highlighted button
    // again leaves it highlighted.
    if (_currentButtonPaintSelection) _currentButtonPaintSelection->SelectedButton(false);
    _currentButtonPaintSelection = button;
    button.SelectedButton(true);
}

void BasecampBikesManager::ApplyPaint(ButtonPaintSelection& button) {
    const bool permanent = !button.IsLocked();
    _bikeOnBaseCamp->ChangeBikeColorFromButton(SelectedId(), permanent, button.GetRank());
    SetPaintColorStatus(button.GetRank(), permanent);
    SetCurrentButtonSelected(button);
    // Set before Play, so that the burst starts in the new paint's colour.
    _paintSpray->_options.color = button.GetSprayColor();
    _paintSpray->Play();
    Sounds().Paint();
}

void BasecampBikesManager::SetPaintColorStatus(int level, bool permanent) {
    Label& status = *_paintColorStatusTf;
    // A locked paint leaves an endless fade on this label. It has to stop, and the alpha to be
    // restored, or the next paint's name would go on blinking or stay half faded.
    tween::Kill(status);
    status._color.a = 1;
    status._text = Tr(fmt::format("color_{}", level));
    if (permanent) return;
    status._text += " " + Tr("color_temp");
    // From full to a tenth in 0.7 seconds and back again, a cycle of 1.4 seconds that runs until
    // the next paint is applied.
    tween::Fade(status, 1, 0.1f, 0.7f).SetEase(Ease::InOutQuad).Loops(Tween::Forever, LoopType::Yoyo);
}

void BasecampBikesManager::CheckIfPaintUnlocked() {
    if (std::ranges::count(GameDatas::Instance().GetBikeLevelGrantPaint(), LevelSum())) OpenPopupPaintUnlocked();
}

void BasecampBikesManager::OpenPopupPaintUnlocked() {
    constexpr float Seconds = 0.6f;
    _popupPaintUnlocked->SetActive(true);
    _popupPaintUnlockedTf->_text = Tr("newPaintUnlock");
    tween::Slide(*_popupPaintUnlockedBottle, {90, -447}, {-116, -4}, Seconds).SetEase(Ease::OutBack);
    // The text waits until the bottle has landed, so the whole entrance takes 1.2 seconds.
    tween::Slide(_popupPaintUnlockedTf->Owner(), {-251, -3}, {-30, -3}, Seconds).SetEase(Ease::OutBack).Delay(Seconds);
    Sounds().Whoosh01();
    Sounds().Whoosh01(Seconds);
}

void BasecampBikesManager::ClosePopupPaintUnlocked() {
    _popupPaintUnlocked->SetActive(false);
    Sounds().Click();
}

}  // namespace KQ
