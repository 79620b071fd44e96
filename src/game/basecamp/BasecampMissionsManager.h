#pragma once

#include <map>
#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace KQ {

class Basecamp;
class ButtonMission;
class MissionBriefPanel;
class SoundManager;

/// The mission map: its cards, the selected one, and the play panel that sums it up. It lives on an object that stays
/// active, so that a mission is chosen on every screen.
class BasecampMissionsManager : public engine::Component {
public:
    using Text = engine::Ref<engine::Label>;

    static constexpr float PlayButtonDetailScale = 0.63f;  ///< at rest

    engine::Ref<Basecamp> _basecamp;
    engine::Ref<SoundManager> _soundManager;
    std::map<std::string, engine::Ref<ButtonMission>> _missionsButtons;  ///< one for every mission of the catalogue
    engine::Ref<engine::ScrollView> _map;
    engine::Ref<MissionBriefPanel> _missionBriefPanel;

    engine::Ref<engine::Object> _playButtonDetail;
    Text _playButtonTitle, _playButtonObjectives, _playButtonKeys, _playButtonGems, _playButtonMissionNumberTf;
    Text _playButtonMissionNumberInPlayScreenTf;  ///< in the garage
    Text _recommandedBikeTf;
    engine::Ref<engine::Object> _recommendedBikeCheck;

    void SetupButtons();
    void SetSelectedButtonAtStart(const std::string& missionId);
    /// Selecting the selected mission again moves on to the garage.
    void SetSelectedButton(const std::string& missionId);
    void ResetSelectedButton();
    /// Empty until one is selected.
    const std::string& GetSelectedMissionId() const { return _selectedMissionId; }
    void PlaceScreenOnSelectedButton(engine::Object& button);
    /// Puts the map's content at `v`, in its scroll view's units.
    void PlaceScreenOnSelectedButtonTween(engine::Vec3 v);

    void FeedPlayButton();
    void FeedRecommendedBike();
    bool CheckIfRecommendedBikeIsSelected() const;

    /// Of the chosen mission.
    void OpenPopupMissionBrief(bool show);
    /// Of any mission or chapter, without a click.
    void OpenPopupMissionBrief(bool show, const std::string& selectedMissionId);

private:
    void Start() override;

    std::string _selectedMissionId;
    int _pressed = 0;  ///< since the selection last changed
};

}  // namespace KQ
