#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Camera;
}

namespace KQ {

class CameraOrbit;

/// Flies the basecamp's camera from spot to spot, and hands it to the orbit in the garage.
class BasecampCameraManager : public engine::Component {
public:
    engine::Ref<engine::Object> _cam;
    engine::Ref<engine::Camera> _camScript;
    engine::Ref<CameraOrbit> _cameraOrbit;
    engine::Ref<engine::Object> _spotCloth;
    engine::Ref<engine::Object> _spotSkill;
    engine::Ref<engine::Object> _spotEquipment;
    engine::Ref<engine::Object> _spotBike;  ///< behind the mission map
    float _timeTravel = 1;                  ///< seconds

    void GoBike() { GoToSpot(*_spotBike, "bike"); }
    void GoEquipment() { GoToSpot(*_spotEquipment, "equipment"); }
    void GoCloth() { GoToSpot(*_spotCloth, "cloth"); }
    void GoSkill() { GoToSpot(*_spotSkill, "skill"); }
    void GoBikeUpgradeFocus(const engine::Object& camTrans) { GoToSpot(camTrans, "upgradeFocus"); }
    /// Back to where the orbit left off.
    void GoBikeUpgrade();
    void DefreezeCameraOrbit();

    /// Eases the field of view to `field` degrees.
    void ChangeField(float field);
    void UpdateField(float v);

private:
    void GoToSpot(const engine::Object& spot, std::string view);
    void FlyTo(const engine::Pose& pose);

    std::string _currentView;
};

}  // namespace KQ
