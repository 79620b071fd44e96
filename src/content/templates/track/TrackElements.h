#pragma once

#include <string>

namespace engine {
class Object;
}

/// The elements that the track generator lays: one template a name of its catalogue.
namespace content {

/// Metres from the riding line to either edge of an element's road.
inline constexpr float ElementHalfWidth = 2.6f;
/// World depth of the riding line of a laid element.
inline constexpr float ElementLine = 2;

/// Adds one template a name of the catalogue under `holder`, each at its origin with its entry as its first child
/// and its exit as its second. Keep `holder` inactive: the templates are only cloned.
void AddTrackElementTemplates(engine::Object& holder);

/// Builds the element of that catalogue name on `element`. An unknown name throws.
void BuildTrackElement(engine::Object& element, const std::string& name);

}  // namespace content
