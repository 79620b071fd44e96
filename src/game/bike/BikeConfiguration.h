#pragma once

#include "engine/scene/Object.h"

namespace KQ {

class RearWheelDetection;

/// Tells the spawner where things are on a vehicle.
class BikeConfiguration : public engine::Component {
public:
    using Anchor = engine::Ref<engine::Object>;

    Anchor _playerBike;         ///< what the ghost recorder samples
    Anchor _riderHolder;        ///< the rider's parent, and what the camera follows
    Anchor _characterPosition;  ///< its local position is the rider's, under the holder
    Anchor _leftHand, _rightHand, _leftFoot, _rightFoot;
    engine::Ref<RearWheelDetection> _rearWheelDetection;
};

}  // namespace KQ
