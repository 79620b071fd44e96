/*
 * Checks a saved game for consistency: what the won missions should have left behind must be
 * there. Saves walks the mission list, skips what is not won and gathers the faults that
 * FaultsOfWin finds, so one run logs them all instead of stopping at the first. A game without a
 * win has no faults and passes.
 */
#include "engine/scene/Log.h"
#include "engine/scene/Strings.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"
#include "game/core/Startup.h"
#include "game/ghost/GhostFile.h"
#include "platform/Services.h"
#include "playtest/Commands.h"
#include "playtest/Report.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

using namespace engine;

/// The faults of one won mission's saved results.
std::vector<std::string> FaultsOfWin(const std::string& id, const KQ::Mission& mission) {
    const KQ::GameSession& state = KQ::GameSession::Instance();
    std::vector<std::string> faults;
    // A value such as "1_1+1_2" requires both missions to be open; empty pieces are skipped.
    for (const std::string& next : Split(mission.m_nextMissionUnlock, '+')) {
        if (!next.empty() && !state.IsMissionOpen(next))
            faults.push_back(fmt::format("{} is won, {} not open", id, next));
    }
    const float best = KQ::SaveAndLoad::Instance().Load("bestRaceTime_" + id, 0.f);
    const KQ::BestRaceReplay replay = KQ::GameDatas::Instance().GetBestRaceReplay(id);
    // A time that was never saved loads as 0 and so counts as a fault. The comparison is exact, so
    // the time in the replay must be the very number stored under bestRaceTime_.
    if (best <= 0 || replay._bestTime != best) {
        faults.push_back(fmt::format("{} has the best time {} and a ghost of {}", id, best, replay._bestTime));
    }
    const std::string ghost = platform::GetServices().dataFolder.File("ReplayRaceRecord_" + id);
    if (KQ::LoadGhost(ghost).empty()) faults.push_back(fmt::format("{} has no ghost", id));
    return faults;
}

}  // namespace

bool Saves(const Options& options, const Arguments&) {
    Session session(options);
    KQ::EnsureGameStarted();
    std::vector<std::string> faults;
    int won = 0;
    for (const auto& [id, mission] : KQ::GameDatas::Instance().GetMissionList()) {
        if (!KQ::GameSession::Instance().IsMissionWon(id)) continue;
        ++won;
        for (std::string& fault : FaultsOfWin(id, mission)) faults.push_back(std::move(fault));
    }
    for (const std::string& fault : faults) Log::Error("{}", fault);
    Print({{"won", won}, {"coin", KQ::GameSession::Instance().GetPlayerResource("coin")}, {"faults", faults.size()}});
    return faults.empty();
}

}  // namespace playtest
