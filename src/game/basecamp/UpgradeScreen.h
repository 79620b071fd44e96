#pragma once

#include <map>

#include "game/basecamp/ItemScreen.h"

namespace KQ {

class DetailPanel;

/// An item screen whose items have parts to upgrade: the garage and the armory.
class UpgradeScreen : public ItemScreen {
public:
    std::vector<engine::Ref<engine::Image>> _barsProjection;                 ///< with the level on offer
    std::map<std::string, engine::Ref<engine::Image>> _barsByupgradeType;    ///< the level of each part
    std::map<std::string, engine::Ref<engine::Object>> _marksByupgradeType;  ///< shown while that part is open
    engine::Ref<engine::Object> _holderUpgradeMenu;
    engine::Ref<engine::Object> _holderUpgradePanel;
    engine::Ref<engine::Label> _holderUpgradePanelTf;
    std::vector<engine::Ref<engine::Object>> _holderUpgradeClipToHide;  ///< while a part is open
    engine::Ref<engine::Object> _buyUpgradeButton;
    engine::Ref<engine::Label> _buyUpgradeButtonTf;
    engine::Ref<DetailPanel> _panelClassDetail;
    engine::Ref<engine::Label> _panelClassDetailTf;

    /// Opens a part of the selected item and offers its next level.
    virtual void PressUpgradeCategory(const std::string& category);
    void PressBackFromUpgradeCategory();
    /// Puts the screen back as it was before a part was opened, but leaves the camera where it is.
    void CloseUpgradeCategory();
    void BuyUpgrade();
    void OpenPanelClassDetail(bool open);
    void ShowTopSecretFile(bool show) override;

    /// 0..6, by the sum of an item's levels.
    static int SerieOf(int levelSum);

protected:
    /// A level that is not installed, to see what it would do.
    struct Projection {
        std::string part;
        int level = 0;
    };

    UpgradeScreen(const Traits& traits, std::vector<std::string> parts)
        : ItemScreen(traits), _parts(std::move(parts)) {}

    /// Whether selecting `id` has to load its model.
    bool NeedsModel(const std::string& id);
    /// Equips the selected item with its levels, and shows all that depends on it. True if it is owned.
    bool ShowSelection();
    /// Marks the open part and makes room for its panel; with none, brings the menus back.
    void SetCategory(const std::string& category);
    int LevelOf(const std::string& part) const;
    int LevelSum() const;
    /// The ids of the selected item's upgrade rows.
    std::vector<std::string> InstalledUpgrades(const Projection& projection) const;
    std::vector<std::string> InstalledUpgrades() const { return InstalledUpgrades({}); }

    /// The percentages of these rows of an upgrade table, added up.
    template <class Stats, class Row>
    static Stats SumOf(const std::vector<std::string>& upgrades, const Table<Row>& table) {
        Stats sum;
        for (const std::string& id : upgrades) {
            const Stats& row = Lookup(table, id, "upgrade");
            for (const auto field : Stats::Fields) sum.*field += row.*field;
        }
        return sum;
    }

private:
    /// Hands the selected item and its levels to CurrentBikeDatas.
    virtual void Equip() const = 0;
    /// How full each bar is with these rows installed.
    virtual std::vector<float> BarValues(const std::vector<std::string>& upgrades) const = 0;
    virtual std::string ClassText() const = 0;
    virtual std::string UpgradeText(const std::string& textKey, const std::string& upgradeId) const = 0;
    virtual Price UpgradePrice(const std::string& upgradeId) const = 0;
    virtual void Install(const std::string& upgradeId) = 0;
    virtual void OnUpgraded() = 0;
    /// Draws the eye to a part whose installed level is `level`, and lets go of it again.
    virtual void Focus(const std::string& category, int level) = 0;
    virtual void Unfocus() = 0;
    virtual void ReturnCamera() = 0;

    void UpgradeAllLevelBars();

    std::vector<std::string> _parts;  ///< those that count towards the series
    bool _firstEntry = true;
    std::string selectedCategory;    ///< empty while no part is open
    std::string _selectedUpgradeId;  ///< the level on offer; empty at the last
};

/// Leaving an item screen closes the part that is open on it. Goes on the screen's root.
class ClosesPartWhenHidden : public engine::Component {
public:
    engine::Ref<UpgradeScreen> _screen;

private:
    void OnDisable() override;
};

}  // namespace KQ
