/*
 * Runs the upgrade menus of an item screen, with derived classes supplying bar values, texts,
 * prices and installation. ShowSelection equips the selected item and refreshes what depends on
 * its levels. PressUpgradeCategory opens a part and stores the id of the level on offer, and
 * BuyUpgrade pays for that id, installs it and opens the part again. Levels are read from
 * GameSession at each use, so nothing here has to be kept in step after a purchase.
 */
#include "game/basecamp/UpgradeScreen.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/basecamp/DetailPanel.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/SaveAndLoad.h"
#include "game/run/SoundManager.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;

namespace {

void Fill(const std::vector<Ref<Image>>& bars, const std::vector<float>& values) {
    // An empty list drains the bars; otherwise there must be a value for each bar, since at()
    // throws on a shorter list.
    for (size_t i = 0; i < bars.size(); ++i) bars[i]->_fillAmount = values.empty() ? 0 : values.at(i);
}

}  // namespace

int UpgradeScreen::SerieOf(int levelSum) {
    constexpr int FirstSums[]{1, 7, 14, 21, 28, 35};
    // The count of thresholds reached is the series: a sum of 13 reaches 1 and 7 and gives 2,
    // while 0 gives 0.
    return std::ranges::count_if(FirstSums, [levelSum](int first) { return levelSum >= first; });
}

int UpgradeScreen::LevelOf(const std::string& part) const {
    return GameSession::Instance().GetUpgradeLevel(SelectedId(), part);
}

int UpgradeScreen::LevelSum() const {
    int sum = 0;
    for (const std::string& part : _parts) sum += LevelOf(part);
    return sum;
}

std::vector<std::string> UpgradeScreen::InstalledUpgrades(const Projection& projection) const {
    std::vector<std::string> ids;
    for (const std::string& part : _parts) {
        // The projected part takes its offered level in place of the installed one. A default
        // projection names no part, so the installed levels stand. Level 0 has no row and is left
        // out.
        const int level = part == projection.part ? projection.level : LevelOf(part);
        if (level > 0) ids.push_back(UpgradeId(SelectedId(), part, level));
    }
    return ids;
}

bool UpgradeScreen::NeedsModel(const std::string& id) {
    // The flag is cleared by the first call whatever the id, and that call returns true even for
    // the item already selected. Later calls compare with SelectedId(), so ask before the
    // selection changes.
    return std::exchange(_firstEntry, false) || id != SelectedId();
}

bool UpgradeScreen::ShowSelection() {
    ShowTopSecretFile(false);
    Equip();
    _title->_text = fmt::format("{} <size=16>{}</size>", Tr("title_" + SelectedId()),
                                Tr(fmt::format("serie_{}", SerieOf(LevelSum()))));
    _panelClassDetailTf->_text = ClassText();
    Fill(_barsCurrent, BarValues(InstalledUpgrades()));
    UpgradeAllLevelBars();
    const bool owned = ShowOwnership();
    _holderUpgradeMenu->SetActive(owned);
    GameSession::Instance().UpdateAllMass();
    return owned;
}

void UpgradeScreen::UpgradeAllLevelBars() {
    // Without the cast this would be an integer division, and a bar would stay empty until the
    // last level.
    for (const auto& [part, bar] : _barsByupgradeType) bar->_fillAmount = float(LevelOf(part)) / MaxUpgradeLevel;
}

void UpgradeScreen::SetCategory(const std::string& category) {
    selectedCategory = category;
    // The old offer goes with the old part, so BuyUpgrade has nothing to buy until
    // PressUpgradeCategory sets a new one.
    _selectedUpgradeId.clear();
    Fill(_barsProjection, {});
    _holderUpgradePanel->SetActive(false);
    for (const Ref<Object>& menu : _holderUpgradeClipToHide) menu->SetActive(category.empty());
    for (const auto& [part, mark] : _marksByupgradeType) mark->SetActive(part == category);
}

void UpgradeScreen::PressUpgradeCategory(const std::string& category) {
    Sounds().Click();
    SetCategory(category);
    const int level = LevelOf(category);
    // With level 2 installed and a higher maximum, level 3 is shown and offered. At the maximum,
    // shown equals level: the panel describes what is installed, the button is hidden and no offer
    // is stored.
    const int shown = std::min(level + 1, MaxUpgradeLevel);
    const std::string upgradeId = UpgradeId(SelectedId(), category, shown);

    _holderUpgradePanel->SetActive(true);
    _holderUpgradePanelTf->_text = UpgradeText(fmt::format("{}_{}", category, shown), upgradeId);
    _buyUpgradeButton->SetActive(shown > level);
    if (shown > level) {
        _selectedUpgradeId = upgradeId;
        _buyUpgradeButtonTf->_text = GameDatas::Instance().GetPriceText(UpgradePrice(upgradeId));
        Fill(_barsProjection, BarValues(InstalledUpgrades({category, shown})));
    }
    Focus(category, level);
}

void UpgradeScreen::CloseUpgradeCategory() {
    // Several paths close the part, so a call with none open must not reach Unfocus.
    if (selectedCategory.empty()) return;
    SetCategory({});
    Unfocus();
}

void UpgradeScreen::PressBackFromUpgradeCategory() {
    CloseUpgradeCategory();
    ReturnCamera();
    Sounds().Click();
    Sounds().SwapPage();
}

void UpgradeScreen::BuyUpgrade() {
    const auto action = SaveAndLoad::OneAction();  // the price and the upgrade reach the disk together
    // The empty test comes first, so Pay is not called without an offer. A refused payment leaves
    // everything as it was.
    if (_selectedUpgradeId.empty() || !Pay(UpgradePrice(_selectedUpgradeId))) return;
    Install(_selectedUpgradeId);
    Select(SelectedId());
    // Opening the part again moves the offer on to the following level. A copy is passed because
    // the callee takes a reference and assigns selectedCategory itself.
    PressUpgradeCategory(std::string(selectedCategory));
    OnUpgraded();
}

void UpgradeScreen::OpenPanelClassDetail(bool open) {
    _panelClassDetail->Open(open);
    Sounds().Click();
}

void UpgradeScreen::ShowTopSecretFile(bool show) {
    ItemScreen::ShowTopSecretFile(show);
    _stand->SetActive(!show);
    // Left alone when the file goes, since whether it is shown depends on the selection.
    if (show) _holderUpgradeMenu->SetActive(false);
}

void ClosesPartWhenHidden::OnDisable() {
    // Not when the scene ends: by then, what closing touches may be gone.
    if (!Owner().IsActiveInHierarchy()) _screen->CloseUpgradeCategory();
}

}  // namespace KQ
