/*
 * Decides whether a chapter's marker stands on the map, and opens its story. The session's list of
 * popped events lets a marker with _autoTrigger open unasked a single time.
 */
#include "game/basecamp/BasecampMissionChapter.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "game/basecamp/BasecampMissionsManager.h"
#include "game/core/GameSession.h"
#include "game/run/SoundManager.h"
#include "game/text/Story.h"

namespace KQ {

void BasecampMissionChapter::Start() {
    const GameSession& session = GameSession::Instance();
    if (!_missionIdTrigger.empty() && !session.IsMissionWon(_missionIdTrigger)) {
        Owner().SetActive(false);
        return;
    }
    _tf->_text = ReadStory(_chapterId).title;
    if (_autoTrigger && !session.IsEventIdInPopedList(_chapterId)) OpenPopupMissionBrief(true);
}

void BasecampMissionChapter::OpenPopupMissionBrief(bool show) {
    _basecampMissionsManager->OpenPopupMissionBrief(show, _chapterId);
    _soundManager->Click();
    _soundManager->SwapPage();
    // Recorded however the story was opened, so one read by hand does not open by itself later.
    GameSession::Instance().AddEventToPoped(_chapterId);
}

void BasecampMissionChapter::NextPage(int v) {
    // Stops at both ends: with 3 pages, rank 2 and v = 1 stay at 2. The list needs at least one
    // page, which its default provides.
    _pageRank = std::clamp(_pageRank + v, 0, static_cast<int>(_missionText.size()) - 1);
    PrintMissionTextChunk(_missionText[_pageRank]);
}

void BasecampMissionChapter::PrintMissionTextChunk(const std::string& s) {
    _popupMissionBriefTf->_text = s;
}

}  // namespace KQ
