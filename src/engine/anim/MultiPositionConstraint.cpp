/*
 * Moves an object by the weighted sum of the pulls towards its sources.
 */
#include "engine/anim/MultiPositionConstraint.h"

#include "engine/scene/Object.h"

namespace engine {

void MultiPositionConstraint::Apply() {
    const Vec3 animated = _constrained->Position();
    Vec3 pull(0);
    float total = 0;
    for (const Source& source : _sources) {
        if (!source.place) continue;
        pull += (source.place->Position() - animated) * source.weight;
        total += source.weight;
    }
    // At full _weight, one source of 0.25 pulls a quarter of the way.
    _constrained->SetPosition(animated + pull * Clamp01(_weight) / std::max(total, 1.f));
}

}  // namespace engine
