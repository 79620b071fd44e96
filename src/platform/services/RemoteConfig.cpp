/*
 * Looks values up as texts and converts them at each call. An unset key reads like an empty text,
 * which GetInteger refuses and GetBoolean takes for false.
 */
#include "platform/services/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/scene/Log.h"
#include "engine/scene/Strings.h"

namespace platform {

std::string RemoteConfig::GetText(const std::string& key) const {
    return _active.contains(key) ? _active.at(key) : "";
}

std::int64_t RemoteConfig::GetInteger(const std::string& key) const {
    const std::string text = GetText(key);
    const std::optional<std::int64_t> number = engine::ParseInteger<std::int64_t>(text);
    if (!number) engine::Fail("\"{}\" is {}", key, text.empty() ? "not set" : "not a whole number");
    return *number;
}

bool RemoteConfig::GetBoolean(const std::string& key) const {
    static const std::set<std::string> yes{"1", "true", "t", "yes", "y", "on"};
    static const std::set<std::string> no{"0", "false", "f", "no", "n", "off", ""};
    std::string text = GetText(key);
    // The parameter is an unsigned char because tolower is undefined for negative values other
    // than EOF. "TRUE" and "True" both become "true".
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (!yes.contains(text) && !no.contains(text)) engine::Fail("\"{}\" is neither true nor false", key);
    return yes.contains(text);
}

}  // namespace platform
