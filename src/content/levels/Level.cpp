/*
 * Lets the parts of a map refer to each other whatever their order: objects are entered by id as
 * they are made, and links that look them up wait until RunLinks.
 */
#include "content/levels/Level.h"

#include <utility>

namespace content {
using namespace engine;

void Level::RunLinks() {
    while (!_links.empty()) {
        // Each round works on a list taken out of _links, so a link may add another, which the
        // next round runs.
        for (const auto& link : std::exchange(_links, {})) link();
    }
}

void Level::Name(const MapNode& node, Object& object) {
    if (!node.Has("id")) return;
    object.SetName(node.Text("id"));
    if (!_named.emplace(object.Name(), object).second) node.Refuse("id", "an id used only once");
}

Object& Level::FindObject(const MapNode& node, const std::string& key, const std::string& id) const {
    const auto found = _named.find(id);
    if (found == _named.end()) node.Refuse(key, "the id of a piece or feature of this map");
    return *found->second;
}

Vec3 Level::GroundAhead(const Object& object, float metres) const {
    return track.PointAt(object.Position().x + metres);
}

float LengthOf(const MapNode& piece) {
    return piece.Number(piece.Kind(), {0.5f, 500});
}

}  // namespace content
