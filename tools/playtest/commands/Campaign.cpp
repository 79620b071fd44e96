
/*
 * Plays the campaign from the basecamp, mission by mission in catalogue order, and buys supplies
 * on the way. Each round looks the next mission up afresh from the game's progress, so a win is
 * what moves the loop on. It ends at an open mission without a play button, whose brief is then
 * checked, or earlier when a mission goes wrong.
 */
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/text/Story.h"
#include "playtest/Camper.h"
#include "playtest/Commands.h"
#include "playtest/rider/MissionRun.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float OutfitLessons = 45;  ///< seconds
constexpr float GarageLessons = 43;
constexpr float FewBullets = 120;
constexpr float FewJerrycans = 2;
constexpr float Savings = 400;  ///< coins that are kept for supplies
/// The part that leaves speed and balance as the test rider knows them.
constexpr const char* WantedPart = "fuelTank";

float Owned(const char* resource) {
    return KQ::GameSession::Instance().GetPlayerResource(resource);
}

/// The open mission that is not yet won and comes first in the catalogue.
const KQ::Mission& NextMission() {
    const KQ::GameSession& state = KQ::GameSession::Instance();
    for (const auto& [id, mission] : KQ::GameDatas::Instance().GetMissionList()) {
        if (state.IsMissionOpen(id) && !state.IsMissionWon(id)) return mission;
    }
    Fail("no mission is left open");
}

void Provision(Camper& camper, const KQ::Mission& mission) {
    // If the bullets cannot be bought, a pack of coins is tried, and then the bullets once more.
    // Holding 80 bullets triggers this, holding 120 does not.
    if (mission.m_needAmmo && Owned("bullet") < FewBullets && !camper.BuyPack("bullet", "shoppack27")) {
        if (camper.BuyPack("coin", "shoppack01")) camper.BuyPack("bullet", "shoppack27");
    }
    if (Owned("jerrycan") < FewJerrycans) camper.BuyPack("fuel", "shoppack33");
    // Upgrades come after the supplies and only from more than 400 coins, so they do not take what
    // the next mission needs.
    if (Owned("coin") > Savings) camper.UpgradeBike(WantedPart);
}

/// From the garage to the basecamp again.
bool PlayMission(Session& session, Camper& camper, const KQ::Mission& mission, bool clean) {
    // Asked before anything is bought, so a missing map stops the campaign with its own message
    // and not as a failed launch.
    if (!Scenes().Has(mission.m_mapId))
        Fail("the campaign stops at {}: there is no assets/maps/{}.json", mission.m_ref, mission.m_mapId);
    Provision(camper, mission);
    const std::optional<double> loadSeconds = camper.Launch();
    if (!loadSeconds)
        Fail("{} could not be launched, with {} bullets and {} coins", mission.m_ref, Owned("bullet"), Owned("coin"));

    MissionRun run(session, {.shotInterval = 30});
    const bool won = run.Play();
    Line result = run.Result();
    for (const char* resource : {"coin", "gem", "bullet"}) result[resource] = Owned(resource);
    result["loadSeconds"] = Rounded(*loadSeconds);
    result["rssMiB"] = Rounded(ResidentMiB(), 0);
    Print(result);
    // The result is printed first, so a lost or unclean mission still leaves its line. The camper
    // does not return to the basecamp then, because the campaign ends here.
    if (!won || (clean && !IsClean(result))) return false;
    camper.Return();
    return true;
}

}  // namespace

bool Campaign(const Options& options, const Arguments& arguments) {
    Session session(options);
    Camper camper(session);
    camper.Arrive();
    session.player.Wait(OutfitLessons);

    // The condition asks again after every mission. With none left open NextMission throws, so a
    // normal end relies on an open mission that offers no play button.
    for (bool isFirst = true; NextMission().m_showPlayButton; isFirst = false) {
        const KQ::Mission& mission = NextMission();
        camper.Choose(mission.m_ref);
        // These lessons are waited out in the garage before the first mission only.
        if (isFirst) session.player.Wait(GarageLessons);
        if (!PlayMission(session, camper, mission, arguments.Has("--clean"))) return false;
    }

    const std::string& last = NextMission().m_ref;
    camper.Choose(last);
    session.Shot(last + "-brief");
    // Both must hold: the brief's close button is within reach, and the first page of its story is
    // on the screen.
    const bool showsBrief = Player::CanPress("CloseBrief") && Player::Sees(KQ::ReadStory(last).pages.front());
    Print({{"mission", last}, {"brief", showsBrief}});
    return showsBrief;
}

}  // namespace playtest
