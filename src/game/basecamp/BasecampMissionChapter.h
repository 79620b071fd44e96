#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Label;
}

namespace KQ {

class BasecampMissionsManager;
class SoundManager;

/// A turn of the story, marked on the mission map once the player has come that far.
class BasecampMissionChapter : public engine::Component {
public:
    engine::Ref<SoundManager> _soundManager;
    engine::Ref<BasecampMissionsManager> _basecampMissionsManager;
    std::string _missionIdTrigger;  ///< whose win makes it appear; empty for the opening, which is always there
    std::string _chapterId;
    engine::Ref<engine::Label> _tf;
    bool _autoTrigger = false;  ///< tells its story unasked, the first time that it is shown

    // For a marker that has pages of its own.
    engine::Ref<engine::Label> _popupMissionBriefTf;
    std::vector<std::string> _missionText{""};

    void OpenPopupMissionBrief(bool show);
    void NextPage(int v);
    void PrintMissionTextChunk(const std::string& s);

private:
    void Start() override;

    int _pageRank = 0;
};

}  // namespace KQ
