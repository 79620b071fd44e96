#pragma once

#include "content/models/enemies/Installations.h"
#include "content/templates/combat/EnemyParts.h"

/// Enemies that stay where they are.
namespace content {

struct EmplacementOptions {
    float hitPoints = 1.2f;
    bool isObjective = false;
    float range = 42;  ///< metres before it from which it can be shot, and watches the track
};

/// A turret, or a soldier behind sandbags if the armament has a gunner.
KQ::EnemyHealth& MakeSentry(engine::Object& enemy, const Armament& armament, const EmplacementOptions& options);
KQ::EnemyHealth& MakeTarget(engine::Object& enemy, TargetKind kind, const EmplacementOptions& options);

}  // namespace content
