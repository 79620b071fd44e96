#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace KQ {

class SoundManager;

/// Tells the story of a mission or of a chapter, a page at a time.
class MissionBriefPanel : public engine::Component {
public:
    engine::Ref<engine::Object> _popupMissionBrief;
    engine::Ref<engine::Label> _popupMissionBriefTitleTf, _popupMissionBriefTf, _missionNumberTf, _pageStateTf;
    engine::Ref<engine::Image> _illustration;
    engine::Ref<engine::Object> _previousPageGo, _nextPageGo;

    /// Opens at the first page. An id that is no mission's is a chapter's.
    void OpenPopupMissionBrief(bool show, const std::string& missionId, SoundManager& soundManager);
    /// `v` is +1 or -1.
    void NextPage(int v);
    void PrintMissionTextChunk(const std::string& s);

private:
    void SetupMissionText(const std::string& missionId);

    engine::Ref<SoundManager> _soundManager;
    std::vector<std::string> _missionText{""};
    int _pageRank = 0;
};

}  // namespace KQ
