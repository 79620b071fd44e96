#pragma once

namespace content {

/// Tells the current world of every material, sound, template and scene. Nothing is made until it is asked for.
void RegisterAll();

}  // namespace content
