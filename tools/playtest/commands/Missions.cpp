#include "game/catalogue/GameDatas.h"
#include "game/core/Startup.h"
#include "playtest/Commands.h"
#include "playtest/Report.h"
#include "playtest/Session.h"

namespace playtest {

/// The missions of the campaign, in the catalogue's order: the ones that have a chapter and can be played. The tests
/// have `prove` stand each of them up from this list.
bool Missions(const Options& options, const Arguments& /*arguments*/) {
    const Session session(options);
    KQ::EnsureGameStarted();
    bool any = false;
    for (const auto& [id, mission] : KQ::GameDatas::Instance().GetMissionList()) {
        if (mission.m_chapter == 0 || !mission.m_showPlayButton) continue;
        Print({{"mission", id}, {"map", mission.m_mapId}});
        any = true;
    }
    return any;
}

}  // namespace playtest
