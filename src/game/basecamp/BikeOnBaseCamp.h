#pragma once

#include <map>
#include <string>

#include "engine/scene/Object.h"
#include "game/bike/BikePaintOnMission.h"

namespace engine {
class Label;
}

namespace KQ {

/// The badge that tells the level of a part, beside that part.
class BikeUpgradeAnimation : public engine::Component {
public:
    /// An ornament that unfolds upwards.
    struct Flourish {
        engine::Ref<engine::Object> object;
        float scaleTo = 1;
    };

    engine::Ref<engine::Label> _levelTf;
    engine::Ref<engine::Label> _levelNumberTf;
    engine::Ref<engine::Object> _separator;
    engine::Ref<engine::Object> _icon;
    std::vector<Flourish> _flourishes;  ///< one after the other

    void IntroAnimation(int level);
};

/// A vehicle on the garage's turntable.
class BikeOnBaseCamp : public engine::Component, public PaintSlots {
public:
    std::map<std::string, engine::Ref<engine::Object>> _camByUpgradeType;  ///< from where each part is looked at
    std::map<std::string, engine::Ref<BikeUpgradeAnimation>> _bikeUpgradeAnimation;
    float _startDelay = 1;  ///< seconds until a badge appears: the camera's flight

    void StartBikeUpgradeAnimation(const std::string& part, int level);
    void HideAnimation();

    /// Puts on the paint that is kept for the bike, and returns its rank.
    int ChangeBikeColorFromStart(const std::string& bikeId);
    /// A paint that is not `permanent` is only tried on.
    void ChangeBikeColorFromButton(const std::string& bikeId, bool permanent, int rank);

private:
    void StartAnimation();

    engine::Ref<BikeUpgradeAnimation> _currentBikeUpgradeAnimation;
    int _currentUpgradeLevel = 0;
};

}  // namespace KQ
