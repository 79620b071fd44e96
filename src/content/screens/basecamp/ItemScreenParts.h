#pragma once

#include "content/screens/basecamp/ItemScreens.h"
#include "content/screens/kit/Kit.h"

namespace KQ {
class DetailPanel;
class ItemScreen;
class UpgradeScreen;
}  // namespace KQ

/// What the three item screens are put together from. They share one plan: tiles down the left, the item in the middle
/// under its title, its figures on the right, and a strip along the bottom for the list and the main button.
namespace content {

inline constexpr float StripHeight = 112;
inline constexpr float ContentTop = TopBarHeight + theme::Padding;
inline constexpr engine::Vec2 TileSize{96, 88};
inline constexpr float TilesWidth = 2 * TileSize.x + theme::Gap;
inline constexpr engine::Vec2 MainButtonSize{224, StripHeight};
inline constexpr engine::Vec2 MainButtonPlace{-theme::Margin, theme::Padding};  ///< from the bottom right

struct Stat {
    const char* icon;
    const char* textKey;
};

struct ItemScreenOptions {
    std::string item;  ///< "Bike", "Weapon" or "Suit": the start of its objects' names
    std::vector<Stat> stats;
    engine::Object& station;
    float itemHeight;  ///< metres from the station to the middle of the item
};

struct ItemScreenParts {
    std::string item;
    engine::Object& root;
    engine::Object& strip;  ///< the list and the button to buy
};

struct UpgradeOptions {
    std::vector<std::string> parts;
    int statsPerPart;
};

/// Builds and wires all that KQ::ItemScreen needs.
ItemScreenParts AddItemScreen(KQ::ItemScreen& manager, engine::Object& holder, const ItemScreenOptions& options);
/// Adds what KQ::UpgradeScreen needs beyond that. Returns the column that holds the parts' tiles.
engine::Object& AddUpgrades(KQ::UpgradeScreen& manager, const ItemScreenParts& screen, const UpgradeOptions& options,
                            engine::Object& popups);

/// A square button with an icon over a caption; `lift` raises both, to leave room below.
engine::Object& Tile(engine::Object& parent, const std::string& name, const std::string& icon,
                     const std::string& textKey, Action onClick, float lift = 0);
/// What takes the strip's place while a part is open, with its button back. Starts inactive.
engine::Object& AddPartStrip(KQ::UpgradeScreen& manager, engine::Object& root, std::string name);
/// Makes a popup open and close as an item screen's windows do.
KQ::DetailPanel& AsDetailPanel(const PopupParts& popup);

void AddGarage(KQ::Basecamp& camp, const Hangar& hangar, engine::Object& popups);
/// The templates of the list buttons and the paint button.
void RegisterItemButtons();

}  // namespace content
