#pragma once

#include "engine/scene/Component.h"

namespace KQ {

/// Gives a pooled effect back to its pool some time after it was taken.
class ReturnToPool : public engine::Component {
public:
    float _timeToPool = 5;  ///< seconds

    void SetupReturn();
    void ReturnPoolNow();

private:
    void OnEnable() override { SetupReturn(); }
};

}  // namespace KQ
