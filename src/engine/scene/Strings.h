#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The pieces between separators, empty ones included; an empty text has none.
std::vector<std::string> Split(std::string_view text, char separator);

/// Without the white space at either end.
std::string_view Trim(std::string_view text);

/// Digits with an optional sign and white space around them. Nothing for any other text, or a number that does not fit.
template <class Integer = int>
std::optional<Integer> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Integer number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace engine
