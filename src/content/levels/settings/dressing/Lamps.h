#pragma once

#include "content/models/props/Props.h"
#include "engine/render/Visual.h"

namespace content {

/// The light and the halos of all the lamps on a level's props, which are too many for an object each.
class Lamps : public engine::Visual {
public:
    std::vector<PropLamp> _lamps;  ///< in the world
    float _visibleRange = 300;     ///< metres

    void Illuminate(engine::Lighting& lighting) const override;
    void Submit(engine::RenderQueue& queue) override;
};

}  // namespace content
