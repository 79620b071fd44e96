#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Graphic;
class Image;
class Label;
}  // namespace engine

namespace KQ {

class BasecampMissionsManager;
struct Mission;

/// A mission's card on the map.
class ButtonMission : public engine::Component {
public:
    engine::Ref<BasecampMissionsManager> _basecampMissionsManager;
    engine::Ref<engine::Label> _tf1;  ///< the title
    engine::Ref<engine::Label> _tf2;  ///< the number
    engine::Ref<engine::Label> _tf3;  ///< the gems of a bonus mission
    engine::Ref<engine::Label> _tfNote;
    engine::Ref<engine::Object> _layerClose, _layerSelected, _gemBonus, _needAmmo;
    engine::Ref<engine::Graphic> _layerSelectedImg;
    engine::Ref<engine::Image> _starsHolder, _illustrationHolder;
    bool _isEditor = false;  ///< a test mission, which never opens and can be chosen all the same

    void SetupButton(bool open, const std::string& missionId);
    /// Shows the stars won.
    void UpdateDatas(const std::string& missionId);
    void MissionPressed();
    /// Makes this the mission to play.
    void Select();
    void Unselect();
    void PlaceSelectedMissionOnCenter();

private:
    void ShowOpenMission(const Mission& mission);

    std::string _missionId;
    bool _open = false;
};

}  // namespace KQ
