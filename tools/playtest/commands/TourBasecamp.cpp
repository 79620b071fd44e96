/*
 * Tours the basecamp twice, as a newcomer and as a player at the end of the campaign. Visit taps
 * buttons, waits for the screen to settle, inspects it and remembers whether anything was wrong.
 * TourFirstVisit writes no progress beforehand and follows the tutorial, while TourVeteran has
 * WinEverything fill in the progress before the camper arrives.
 */
#include "playtest/commands/TourBasecamp.h"

#include "engine/scene/Find.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"
#include "game/core/Startup.h"
#include "playtest/Camper.h"

namespace playtest {

using namespace engine;

namespace {

/// Keeps the verdict over many screens.
class Visit {
public:
    explicit Visit(Session& session) : _session(session) {}

    void Look(const std::string& screen, float after = 0.8f) {
        _session.player.Wait(after);
        isClean &= _session.Inspect("camp-" + screen);
    }
    void Open(const std::string& button, const std::string& screen) {
        _session.player.Tap(button);
        Look(screen);
    }
    // Waits for the tooltip to appear and to go again, once per step, without pressing anything.
    // Waiting for it to go keeps the next step from inspecting the same tooltip twice. The count
    // must match the lessons: one step too many runs into the time limit and spoils the verdict.
    void FollowLessons(const std::string& category, int steps) {
        const Ref<Object> tooltip = FindByName("Tutorial")->FindChild("Tooltip");
        for (int step = 0; step < steps; ++step) {
            isClean &= _session.player.WaitUntil([&] { return tooltip->IsActiveSelf(); }, 3);
            Look(fmt::format("tutorial-{}-{}", category, step));
            isClean &= _session.player.WaitUntil([&] { return !tooltip->IsActiveSelf(); }, 7);
        }
    }

    bool isClean = true;

private:
    Session& _session;
};

/// The saved game of someone who has won every mission, some better than others, and has no bullet left.
void WinEverything() {
    KQ::EnsureGameStarted();
    KQ::GameSession& state = KQ::GameSession::Instance();
    state.AddNewPlay();
    state.AddResource("coin", 12840);
    state.AddResource("gem", 365);
    KQ::SaveAndLoad::Instance().Save("tutorialBasecampComplete_suit", true);
    KQ::SaveAndLoad::Instance().Save("tutorialBasecampComplete_mission", true);
    KQ::SaveAndLoad::Instance().Save("tutorialBasecampComplete_bike", true);
    for (const auto& [id, mission] : KQ::GameDatas::Instance().GetMissionList()) {
        // Skipped before both calls below, so these missions are neither opened nor won here.
        if (id.starts_with("editor")) continue;
        state.AddMissionsOpen(id);
        // What has no play button is opened but not marked as won.
        if (!mission.m_showPlayButton) continue;
        // Spreads the ranks over 0 to 10 in a fixed way, so each run sees the same map. Position 7
        // gives 35 % 11 = 2 and three stars, position 3 gives rank 4 and two stars, position 2
        // gives rank 10 and one star.
        const int rank = mission.m_position * 5 % 11;
        state.AddMissionsWon({.m_ref = id, .m_bestScore = 60, .m_keyCollected = 1, .m_starWon = 3 - rank / 4});
        state.SetLetterNoteByMission(id, {.m_noteLetter = state.GetNoteLetterByRank(rank), .m_rankNote = rank});
    }
}

}  // namespace

// The order follows the tutorial: the taps between the lessons lead to the screen where the next
// lessons appear.
bool TourFirstVisit(Session& session) {
    Player& player = session.player;
    Visit visit(session);
    Camper(session).Arrive();
    visit.FollowLessons("suit", 6);
    player.Tap("Weapons");
    visit.FollowLessons("weapon", 2);
    visit.Open("Missions", "opening");
    player.Tap("CloseBrief");
    visit.FollowLessons("mission", 1);
    visit.Look("map");
    visit.Open("Brief", "brief");
    player.Tap("CloseBrief");
    player.Tap("Play");
    visit.FollowLessons("bike", 6);

    visit.Open("Settings", "settings");
    player.Press(Key::Escape);
    visit.Open("Resources/gem", "shop-gems");
    for (const std::string category : {"coin", "ammo", "jerrycan"}) visit.Open("Shop/" + category, "shop-" + category);
    visit.Open("shoppack33/Buy", "shop-delivery");
    player.Tap("BuyMessage/Ok");
    visit.Open("shoppack38/Buy", "shop-too-dear");
    return visit.isClean;
}

bool TourVeteran(Session& session) {
    Player& player = session.player;
    Visit visit(session);
    Camper camper(session);
    // Has to come before Arrive, so that the basecamp opens on the finished game.
    WinEverything();
    camper.Arrive();
    visit.Look("rating");
    camper.OpenMap();
    visit.Open("Ranking", "ranking");
    player.Press(Key::Escape);
    visit.Open("Leaderboard", "leaderboards");
    player.Press(Key::Escape);
    for (const std::string mission : {"editorWater", "3_0", "2_6_bonus", "2_2_bonus", "2_0", "1_4", "1_1"})
        visit.Open("Map/" + mission, "map-" + mission);
    for (const std::string chapter : {"event_1_0", "end_1", "event_2_0", "end_2"}) {
        visit.Open(chapter, "story-" + chapter);
        // The first page was inspected on opening, so counting starts at 2 and ends when there is
        // no next page to press.
        for (int page = 2; Player::CanPress("NextPage"); ++page)
            visit.Open("NextPage", fmt::format("story-{}-{}", chapter, page));
        player.Tap("CloseBrief");
    }

    // Three missions, three different popups after Go. Each is closed with Escape before the next
    // mission is chosen.
    camper.Choose("1_4");
    visit.Open("Go", "needs-ammunition");
    player.Press(Key::Escape);
    camper.Choose("2_0");
    visit.Open("Go", "recommended-bike");
    player.Press(Key::Escape);
    camper.Choose("editorWater");
    visit.Open("Go", "wrong-vehicle");
    return visit.isClean;
}

}  // namespace playtest
