#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace KQ {

/// Brings the long-lived services up one after another, and then loads the splash screen.
/// A step that fails is logged, and the chain goes on.
class BootGame : public engine::Component {
public:
    engine::Ref<engine::Label> _checkTf;  ///< says which step is running

private:
    void Start() override;
    void RunStep(size_t index);
};

}  // namespace KQ
