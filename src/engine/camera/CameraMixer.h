#pragma once

#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/RefList.h"
#include "engine/scene/System.h"

namespace engine {

/// Chooses among the virtual cameras, blends from one to the next, and drives the main Camera with the result.
class CameraMixer : public System {
public:
    void Add(VirtualCamera& camera) { _enabled.Add(camera); }
    void Remove(const VirtualCamera& camera) { _enabled.Remove(camera); }
    Ref<VirtualCamera> Live() const { return _takes.empty() ? nullptr : _takes.back().camera; }

private:
    /// A camera's turn. It fades in over the mix of the earlier ones, which go on filming until it has.
    struct Take {
        Ref<VirtualCamera> camera;
        float fadeSeconds = 0;
        float elapsed = 0;

        float Share() const;
    };

    void Run(Phase phase) override;
    Ref<VirtualCamera> Choose();
    Shot Mix(float aspect);

    RefList<VirtualCamera> _enabled;
    std::vector<Take> _takes;
};

}  // namespace engine
