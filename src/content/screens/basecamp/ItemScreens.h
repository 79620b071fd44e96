#pragma once

#include "engine/scene/Object.h"

namespace KQ {
class Basecamp;
}

namespace content {

struct Hangar;

/// The item screens leave this much of the canvas's top to the resource bar and the navigation.
inline constexpr float TopBarHeight = 72;

/// Builds the garage in the basecamp's level C holder, the armory and the outfit screen in its level B holder, and sets
/// its three item managers. `popups` takes the launch warning, which has to cover the top bar too.
void AddItemScreens(KQ::Basecamp& camp, const Hangar& hangar, engine::Object& popups);

/// The list buttons, the models for the stands and the items' illustrations.
void RegisterItemScreens();

}  // namespace content
