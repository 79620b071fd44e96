/*
 * Reads the JSON of a map with checks, so that a wrong value ends the load with a message saying
 * where it is and what was expected. Child nodes point into the one parsed document and keep it
 * alive together. The typed readers fetch values through Read, which notes the key, and
 * RefuseUnreadKeys compares those notes with the keys that are there. It therefore has to run
 * after all other reading of a node.
 */
#include "content/levels/MapNode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/scene/Log.h"
#include "game/text/Lang.h"

namespace content {
using namespace engine;

namespace {

constexpr float Farthest = 20000;  ///< metres
constexpr int DeepestNesting = 16;

}  // namespace

MapNode MapNode::Parse(const std::string& file, const std::string& text) {
    // The parser calls this as it goes, so a map nested too deeply is stopped before it is read to
    // its end. Returning true keeps the value.
    const auto limitNesting = [&file](int depth, Json::parse_event_t, const Json&) {
        if (depth > DeepestNesting) Fail("{}: expected at most {} levels of nesting", file, DeepestNesting);
        return true;
    };
    try {
        return {std::make_shared<const Json>(Json::parse(text, limitNesting)), file + ":"};
    } catch (const Json::exception& error) {
        Fail("{}: {}", file, error.what());
    }
}

MapNode::MapNode(std::shared_ptr<const Json> json, std::string place)
    : _json(std::move(json)), _place(std::move(place)) {
    // Kind takes the first key without looking whether there is one, and relies on this check.
    if (!_json->is_object() || _json->empty()) Fail("{} expected an object with at least one key", _place);
}

std::string MapNode::Kind() const {
    // The first key is the first one written only because the ordered kind of JSON object is used;
    // the usual one sorts its keys.
    return _json->begin().key();
}

bool MapNode::Has(const std::string& key) const {
    return _json->contains(key);
}

const MapNode::Json* MapNode::Read(const std::string& key, bool isOptional, const std::string& expected) const {
    // Only the readers note a key. Has does not, so a key that is merely tested for is still
    // refused as unread.
    _readKeys->insert(key);
    if (Has(key)) return &_json->at(key);
    if (!isOptional) Refuse(key, expected);
    return nullptr;
}

float MapNode::Number(const std::string& key, Limits limits, std::optional<float> fallback) const {
    const std::string expected = fmt::format("a number from {} to {}", limits.low, limits.high);
    const Json* value = Read(key, fallback.has_value(), expected);
    // Read gives null only where there is a fallback, so this dereference always finds one.
    if (!value) return *fallback;
    if (!value->is_number() || value->get<float>() < limits.low || value->get<float>() > limits.high)
        Refuse(key, expected);
    return value->get<float>();
}

int MapNode::Integer(const std::string& key, Limits limits, std::optional<int> fallback) const {
    // A missing fallback stays missing on its way to Number, so the key is still required. 2.0
    // passes as 2, and 2.5 is refused.
    const float number = Number(key, limits, fallback);
    if (number != std::floor(number)) Refuse(key, "a whole number");
    return static_cast<int>(number);
}

bool MapNode::Flag(const std::string& key, bool fallback) const {
    const Json* value = Read(key, true, {});
    if (value && !value->is_boolean()) Refuse(key, "true or false");
    return value ? value->get<bool>() : fallback;
}

std::string MapNode::Text(const std::string& key, std::optional<std::string> fallback) const {
    const Json* value = Read(key, fallback.has_value(), "a text");
    if (value && !value->is_string()) Refuse(key, "a text");
    return value ? value->get<std::string>() : *fallback;
}

int MapNode::Choice(const std::string& key, std::span<const char* const> names, std::optional<int> fallback) const {
    if (!Has(key) && fallback) return *fallback;
    // A missing key without a fallback goes on to the search, so that the refusal can list the
    // names. The result is a position in `names`, and a caller that casts it to an enum needs both
    // in the same order.
    const auto found = std::ranges::find(names, Text(key, ""));
    if (found == names.end()) Refuse(key, fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

std::string MapNode::TextKey(const std::string& key, std::optional<std::string> fallback) const {
    std::string text = Text(key, std::move(fallback));
    // Only a text from the map is checked, not the fallback.
    if (Has(key) && !KQ::Lang::Instance().IsTextExist(text)) Refuse(key, "the key of a text of the game");
    return text;
}

Ease MapNode::Easing(const std::string& key, Ease fallback) const {
    if (!Has(key)) return fallback;
    const std::optional<Ease> ease = EaseNamed(Text(key));
    if (!ease) Refuse(key, "an easing such as Linear, InOutSine or OutBounce");
    return *ease;
}

Color MapNode::Colour(const std::string& key, std::optional<Color> fallback) const {
    if (!Has(key) && fallback) return *fallback;
    const std::string hex = Text(key, "");
    // This comes before stoul, which would accept a sign or a leading "0x" and stop without
    // complaint at the first character it cannot use. "ff8800" becomes 0xff8800.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        Refuse(key, "a colour of six hexadecimal digits");
    }
    return Rgb(std::stoul(hex, nullptr, 16));
}

Vec3 MapNode::ToVector(const std::string& key, const Json& value) const {
    const auto isCoordinate = [](const Json& each) {
        return each.is_number() && std::abs(each.get<float>()) <= Farthest;
    };
    // The array test must come first, as the size and the elements mean something else for other
    // values. With two numbers z is 0.
    if (!value.is_array() || value.size() < 2 || value.size() > 3 ||
        !std::all_of(value.begin(), value.end(), isCoordinate)) {
        Refuse(key, fmt::format("[x, y] or [x, y, z], each within {}", Farthest));
    }
    return {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0};
}

Vec3 MapNode::Vector(const std::string& key, std::optional<Vec3> fallback) const {
    const Json* value = Read(key, fallback.has_value(), "[x, y] or [x, y, z]");
    return value ? ToVector(key, *value) : *fallback;
}

const MapNode::Json& MapNode::List(const std::string& key, const std::string& expected) const {
    // It is static because a reference to it is returned.
    static const Json none = Json::array();
    const Json* value = Read(key, true, expected);
    if (value && !value->is_array()) Refuse(key, expected);
    return value ? *value : none;
}

std::vector<Vec3> MapNode::Vectors(const std::string& key) const {
    std::vector<Vec3> vectors;
    for (const Json& each : List(key, "a list of [x, y]")) vectors.push_back(ToVector(key, each));
    return vectors;
}

std::vector<std::string> MapNode::Texts(const std::string& key) const {
    // Has and is_string note nothing, so the value is fetched with Text to count the key as read.
    if (Has(key) && _json->at(key).is_string()) return {Text(key)};
    std::vector<std::string> texts;
    for (const Json& each : List(key, "a list of texts")) {
        if (!each.is_string()) Refuse(key, "a list of texts");
        texts.push_back(each.get<std::string>());
    }
    return texts;
}

std::vector<MapNode> MapNode::Nodes(const std::string& key) const {
    std::vector<MapNode> nodes;
    for (const Json& each : List(key, "a list of objects")) {
        // The pointer shares ownership of the document but points at the child, so a node may
        // outlive its parent. Places grow with depth, as in "track[2] with[0]". Each call makes
        // nodes with notes of their own, so unread keys must be checked on the nodes that were
        // read, or on copies of them.
        nodes.push_back(
            {std::shared_ptr<const Json>(_json, &each), fmt::format("{} {}[{}]", _place, key, nodes.size())});
    }
    return nodes;
}

void MapNode::Refuse(const std::string& key, const std::string& expected) const {
    constexpr size_t LongestQuote = 60;
    // Everything outside ASCII is escaped, so the cut at 60 cannot split a character.
    const std::string found = Has(key) ? _json->at(key).dump(-1, ' ', true).substr(0, LongestQuote) : "nothing";
    Fail("{} \"{}\": expected {}, found {}", _place, key, expected, found);
}

void MapNode::RefuseUnreadKeys() const {
    for (const auto& [key, value] : _json->items()) {
        if (key != "note" && !_readKeys->contains(key)) Refuse(key, fmt::format("no such key on a \"{}\"", Kind()));
    }
}

}  // namespace content
