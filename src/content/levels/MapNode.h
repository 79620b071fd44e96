#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/geometry/Color.h"
#include "engine/geometry/Math.h"

namespace content {

/// The values that a number of a map may have.
struct Limits {
    float low;
    float high;
};

/// A JSON object of a map file. Whatever is wrong with it throws, with the file, the place and what was expected.
/// A read with a fallback is of an optional key.
class MapNode {
public:
    static MapNode Parse(const std::string& file, const std::string& text);

    /// Its first key, which says what it is.
    std::string Kind() const;
    bool Has(const std::string& key) const;

    float Number(const std::string& key, Limits limits, std::optional<float> fallback = {}) const;
    int Integer(const std::string& key, Limits limits, std::optional<int> fallback = {}) const;
    bool Flag(const std::string& key, bool fallback = false) const;
    std::string Text(const std::string& key, std::optional<std::string> fallback = {}) const;
    /// The place in `names` of the text given.
    int Choice(const std::string& key, std::span<const char* const> names, std::optional<int> fallback = {}) const;
    /// The key of a text of the game.
    std::string TextKey(const std::string& key, std::optional<std::string> fallback = {}) const;
    /// Such as "OutBounce".
    engine::Ease Easing(const std::string& key, engine::Ease fallback) const;
    /// Such as "ff8800".
    engine::Color Colour(const std::string& key, std::optional<engine::Color> fallback = {}) const;
    /// [x, y] or [x, y, z].
    engine::Vec3 Vector(const std::string& key, std::optional<engine::Vec3> fallback = {}) const;

    // Lists; one that is not there is empty.
    std::vector<engine::Vec3> Vectors(const std::string& key) const;
    /// A single text counts as a list of one.
    std::vector<std::string> Texts(const std::string& key) const;
    std::vector<MapNode> Nodes(const std::string& key) const;

    [[noreturn]] void Refuse(const std::string& key, const std::string& expected) const;
    /// Refuses a key that nothing has read, which is most likely misspelt. "note" is for the designer's remarks.
    void RefuseUnreadKeys() const;

private:
    using Json = nlohmann::ordered_json;

    MapNode(std::shared_ptr<const Json> json, std::string place);

    /// Null if it is missing and optional.
    const Json* Read(const std::string& key, bool isOptional, const std::string& expected) const;
    const Json& List(const std::string& key, const std::string& expected) const;
    engine::Vec3 ToVector(const std::string& key, const Json& value) const;

    std::shared_ptr<const Json> _json;
    std::string _place;
    std::shared_ptr<std::set<std::string>> _readKeys = std::make_shared<std::set<std::string>>();  ///< of all copies
};

}  // namespace content
