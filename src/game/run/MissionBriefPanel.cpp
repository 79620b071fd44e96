/*
 * Fills and pages the briefing popup. Opening it reads the story, sets the title, number and
 * picture, and then shows the first page through NextPage, the same way as the page buttons'
 * steps. Closing only hides the popup and leaves its contents.
 */
#include "game/run/MissionBriefPanel.h"

#include <algorithm>

#include "engine/scene/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/catalogue/GameDatas.h"
#include "game/run/SoundManager.h"
#include "game/text/Lang.h"
#include "game/text/Story.h"

namespace KQ {

using namespace engine;

void MissionBriefPanel::OpenPopupMissionBrief(bool show, const std::string& missionId, SoundManager& soundManager) {
    // Has to be set before the text, because showing the first page already plays a click.
    _soundManager = soundManager;
    if (show) SetupMissionText(missionId);
    _popupMissionBrief->SetActive(show);
}

void MissionBriefPanel::SetupMissionText(const std::string& missionId) {
    const Mission* mission = GameDatas::Instance().GetMissionDatas(missionId);
    Story story = ReadStory(missionId);
    if (mission && mission->m_bonus) story.title += " <#ffcc00>(" + Tr("bonus") + ")</color>";
    _popupMissionBriefTitleTf->_text = story.title;
    _missionNumberTf->_text = mission ? std::to_string(mission->m_position) : "+";
    // A test mission has no picture of the campaign's, and is shown by its own id.
    const bool hasPicture = mission && !mission->m_illustration1.empty();
    _illustration->_sprite = "Ui/Images/MissionIllustration/" + (hasPicture ? mission->m_illustration1 : missionId);
    _illustration->SetEnabled(HasSprite(_illustration->_sprite));

    _missionText = std::move(story.pages);
    _pageStateTf->Owner().SetActive(_missionText.size() > 1);
    // One before the first page, so that the step of +1 lands on page 0.
    _pageRank = -1;
    NextPage(1);
}

void MissionBriefPanel::NextPage(int v) {
    const int totalPage = static_cast<int>(_missionText.size());
    Log::Info("NextPage _pageRank={} / _totalPage={}", _pageRank + v, totalPage);
    // Steps past either end stay on the last valid page: of three pages, rank 2 plus 1 gives 2
    // again. There must be at least one page.
    _pageRank = std::clamp(_pageRank + v, 0, totalPage - 1);
    _previousPageGo->SetActive(_pageRank > 0);
    _nextPageGo->SetActive(_pageRank < totalPage - 1);
    _pageStateTf->_text = fmt::format("{}/{}", _pageRank + 1, totalPage);
    PrintMissionTextChunk(_missionText[_pageRank]);
    _soundManager->Click();
}

void MissionBriefPanel::PrintMissionTextChunk(const std::string& s) {
    _popupMissionBriefTf->_text = s;
}

}  // namespace KQ
