/*
 * Sets up the basecamp's item screens and ties their managers to the camp. Each of the two
 * builders here creates an object for its manager, links manager and camp in both directions, and
 * has AddItemScreen make the common frame. The armory then gets the upgrade menu, while the outfit
 * screen gets four tiles and a note about the backpack. Both screens share one holder and are left
 * inactive.
 */
#include "content/screens/basecamp/ItemScreens.h"

#include "content/hangar/Hangar.h"
#include "content/hangar/Stands.h"
#include "content/screens/basecamp/ItemScreenParts.h"
#include "engine/render/Light.h"
#include "game/basecamp/Basecamp.h"
#include "game/basecamp/BasecampSuitsManager.h"
#include "game/basecamp/BasecampWeaponsManager.h"

namespace content {
using namespace engine;
using namespace theme;

namespace {

void AddArmory(KQ::Basecamp& camp, const Hangar& hangar, Object& popups) {
    auto& armory = Object::Create("Armory").Add<KQ::BasecampWeaponsManager>();
    armory._basecamp = camp;
    armory._lighNearWeapon = hangar.benchLight;
    camp._basecampWeaponsManager = armory;

    // The order of the stats is the order of the rows and of the bars in the manager.
    const ItemScreenParts screen = AddItemScreen(armory, *camp._mainMenuLevelBHolder,
                                                 {.item = "Weapon",
                                                  .stats = {{"clock", "ui_stat_fireRate"},
                                                            {"ammo", "ui_stat_maxAmmo"},
                                                            {"restart", "ui_stat_reloadTime"},
                                                            {"impact", "ui_stat_damage"},
                                                            {"crosshair", "ui_stat_range"}},
                                                  .station = hangar.bench,
                                                  .itemHeight = WeaponHeight});
    // One stat line per part keeps the upgrade sheet at its lowest.
    AddUpgrades(armory, screen,
                {.parts = {KQ::WeaponUpgradeParts.begin(), KQ::WeaponUpgradeParts.end()}, .statsPerPart = 1}, popups);
    // Hidden after all is built, so that it does not show together with the outfit screen in the
    // same holder.
    screen.root.SetActive(false);
}

void AddOutfits(KQ::Basecamp& camp, const Hangar& hangar) {
    // Held as a Ref, not a reference, because the tiles' handlers below copy it.
    const Ref<KQ::BasecampSuitsManager> outfits = Object::Create("Outfits").Add<KQ::BasecampSuitsManager>();
    outfits->_basecamp = camp;
    camp._basecampSuitsManager = outfits;

    const ItemScreenParts screen = AddItemScreen(
        *outfits, *camp._mainMenuLevelBHolder,
        {.item = "Suit",
         .stats = {{"speed", "ui_stat_speed"}, {"boost", "ui_stat_acceleration"}, {"heart", "ui_stat_hp"}},
         .station = hangar.riderStand,
         .itemHeight = 1});

    // Room for two rows of two tiles: 2 * 88 plus one Gap high.
    const Vec2 size{TilesWidth, 2 * TileSize.y + Gap};
    Object& tiles = Grid(
        screen.root, {.name = "Rider", .anchor = TopLeft, .at = {Margin, -ContentTop}, .size = size, .cell = TileSize});
    Tile(tiles, "Gender", "gender", "ui_gender", [outfits] { outfits->ChangeGender(); });
    Tile(tiles, "SkinColor", "drop", "ui_skin", [outfits] { outfits->ChanceSkinColor(); });
    Tile(tiles, "Helmet", "helmet", "ui_helmet", [outfits] { outfits->HelmetOnOffChange(); });
    Tile(tiles, "Backpack", "backpack", "ui_backpack", [outfits] { outfits->ChangeBackpack(); });

    // Hangs one Gap below the tiles, so its place follows from `size`.
    Object& note = Panel(screen.root, {.name = "BackpackContent",
                                       .anchor = TopLeft,
                                       .at = {Margin, -ContentTop - size.y - Gap},
                                       .size = {TilesWidth, 128},
                                       .accent = Amber});
    outfits->_backpackPopupTf = Text(note, {.size = Vec2(-Margin), .fontSize = 20});
    outfits->_backpackPopup = note.SetActive(false);
    // The screen's only detail is what the backpack holds.
    outfits->_holderUpgradePanel = note;
    // AddUpgrades is not called for this screen, so the fields it would fill for the strip are set
    // by hand here.
    outfits->_holderUpgradeClipToHide = {screen.strip};
    screen.root.SetActive(false);
}

}  // namespace

// The outfit screen needs no `popups`, since its detail is a note on the screen itself.
void AddItemScreens(KQ::Basecamp& camp, const Hangar& hangar, Object& popups) {
    AddGarage(camp, hangar, popups);
    AddArmory(camp, hangar, popups);
    AddOutfits(camp, hangar);
}

void RegisterItemScreens() {
    RegisterItemButtons();
    RegisterStandModels();
    RegisterItemIllustrations();
}

}  // namespace content
