#pragma once

#include "content/screens/basecamp/ItemScreens.h"
#include "content/screens/kit/Kit.h"
#include "game/basecamp/Basecamp.h"

/// The parts of the basecamp's interface that are not item screens. Each wires itself into `camp`.
namespace content::basecamp {

/// Tabs, resources, shop and settings.
void AddTopBar(engine::Object& screen, KQ::Basecamp& camp);
/// What the top bar shows of each page: its title, and a mark on its tab. Needs every page.
void AddPageTitles(KQ::Basecamp& camp);
void AddAlertBanner(engine::Object& screen, KQ::Basecamp& camp);

/// Fills level A. The brief goes into `popups`.
void AddMissionMap(KQ::Basecamp& camp, engine::Object& popups);
/// The strip below the map that sums up the selected mission.
void AddPlayPanel(engine::Object& page, KQ::Basecamp& camp);
inline constexpr float PlayPanelHeight = 19 * theme::Gap;

void AddShop(engine::Object& popups, KQ::Basecamp& camp);
void RegisterShopTile();

/// Its arrows point at controls of `screen`, which has to be whole.
void AddTutorial(engine::Object& screen, KQ::Basecamp& camp);

}  // namespace content::basecamp
