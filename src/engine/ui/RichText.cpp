/*
 * Turns marked-up text into a flat list of letters, each with its complete style, so that a reader
 * of the list needs no knowledge of tags. The parser walks the text once from the front: a valid
 * tag changes the stacks of open values or adds a letter, and whatever else is there is taken as
 * one character. The helpers return an empty optional for bad values, which makes the whole tag
 * plain text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace engine {
namespace {

// The position is the number in a sprite tag, so reordering changes what existing texts show.
constexpr std::array Sprites{"coin", "bullet", "key", "gem", "video", "fuel", "repair", "video"};
constexpr float LargestSize = 500;

/// Takes one character off the front. A byte that starts no valid sequence stands for itself, as in Latin-1.
char32_t TakeCharacter(std::string_view& text) {
    // A character below the minimum for its length is an overlong encoding and is refused. The
    // table is read only once the length is known to be 2 to 4.
    constexpr std::array<char32_t, 5> SmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = std::countl_one(lead);
    bool valid = length >= 2 && length <= 4 && length <= text.size();
    // Keeps the payload bits of the lead byte. For C3 A9 the length is 2, C3 gives 3, and 3 << 6 |
    // 29 hex makes E9, an é.
    char32_t character = lead & (0x7f >> length);
    for (size_t i = 1; valid && i < length; ++i) {
        valid = (text[i] & 0xc0) == 0x80;
        character = character << 6 | (text[i] & 0x3f);
    }
    valid = valid && character >= SmallestOfLength[length] && character <= 0x10ffff;
    // After a bad sequence just one byte goes, so the bytes behind it are tried again on their
    // own. ASCII also takes this way, as its length is 0.
    text.remove_prefix(valid ? length : 1);
    if (valid) return character;
    return lead >= 0x80 && lead < 0xa0 ? U'?' : lead;
}

char32_t Capital(char32_t c) {
    // These Latin-1 letters lie 32 above their capitals; ÷ sits among them but is no letter.
    const bool small = (c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷');
    return small ? c - (U'a' - U'A') : c == U'œ' ? U'Œ' : c;
}

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The number must use up the whole text, so "24px" is refused rather than read as 24.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    const auto hex = text.starts_with('#') ? ParseNumber<std::uint32_t>(text.substr(1), 16) : std::nullopt;
    if (hex && text.size() == 7) return Rgb(*hex);
    if (hex && text.size() == 9) return Rgba(*hex);
    return std::nullopt;
}

/// Canvas units, or ems of `size`.
std::optional<float> ParseLength(std::string_view text, float size) {
    const bool inEms = text.ends_with("em");
    const auto number = ParseNumber<float>(inEms ? text.substr(0, text.size() - 2) : text);
    const float length = number.value_or(-1) * (inEms ? size : 1);
    // "1.5em" at a size of 24 gives 36. A NaN fails both comparisons and is refused too.
    return length >= 0 && length <= LargestSize ? std::optional(length) : std::nullopt;
}

std::optional<Align> ParseAlign(std::string_view text) {
    if (text == "left") return Align::Left;
    if (text == "center") return Align::Centre;
    if (text == "right") return Align::Right;
    return std::nullopt;
}

/// The values of the open tags of one kind. Each kind closes by itself, so tags may overlap.
template <class T>
class Nesting {
public:
    /// False if an opening tag has no valid value.
    bool Apply(bool closing, std::optional<T> value) {
        if (closing && !_open.empty()) _open.pop_back();
        if (!closing && value) _open.push_back(*value);
        // A closing tag with nothing open still counts as handled, so it vanishes instead of being
        // shown.
        return closing || value;
    }
    std::optional<T> Innermost() const { return _open.empty() ? std::nullopt : std::optional<T>(_open.back()); }

private:
    std::vector<T> _open;
};

class Parser {
public:
    explicit Parser(const TextStyle& style) : _base(style) {}

    std::vector<Letter> Parse(std::string_view text) {
        while (!text.empty()) {
            // If another '<' comes before the '>', the first one is plain text: in "1 < 2 <b>"
            // only the last begins a tag.
            const size_t end = text[0] == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (end != text.npos && text[end] == '>' && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                const char32_t character = TakeCharacter(text);
                // Tabs and other control characters become spaces; a line break is kept.
                Append(character < U' ' && character != U'\n' ? U' ' : character);
            }
        }
        // Moves the result out, so a parser serves for one text only.
        return std::move(_letters);
    }

private:
    float Size() const { return _size.Innermost().value_or(_base.size); }

    // Settles each property now, from the innermost open tag or else the base style, so later tags
    // cannot alter letters already added.
    void Append(char32_t character, const char* sprite = nullptr) {
        TextStyle style = _base;
        style.size = Size();
        style.face = _face.Innermost().value_or(_base.face);
        style.bold = _bold.Innermost().value_or(_base.bold);
        style.italic = _italic.Innermost().value_or(_base.italic);
        style.align = _align.Innermost().value_or(_base.align);
        _letters.push_back({style.capitals ? Capital(character) : character, sprite, style, _color.Innermost(),
                            _lineHeight.Innermost()});
    }

    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('#')) return _color.Apply(false, ParseColor(tag));
        if (tag == "br") {
            Append(U'\n');
            return true;
        }
        const bool closing = tag.starts_with('/');
        tag.remove_prefix(closing);
        const std::string_view name = tag.substr(0, tag.find('='));
        // The minimum keeps substr within the tag when there is no '='; the value is then empty.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));

        if (tag == "b") return _bold.Apply(closing, true);
        if (tag == "i") return _italic.Apply(closing, true);
        if (name == "font") return _face.Apply(closing, Typeface::Title);
        if (name == "color") return _color.Apply(closing, ParseColor(value));
        if (name == "align") return _align.Apply(closing, ParseAlign(value));
        // Ems refer to the size in force before this tag, so 2em inside a size of 24 gives 48.
        if (name == "size") return _size.Apply(closing, ParseLength(value, Size()));
        if (name == "line-height") return _lineHeight.Apply(closing, ParseLength(value, Size()));
        return name == "sprite" && !closing && AppendSprite(value);
    }

    bool AppendSprite(std::string_view number) {
        // Anything that is no number becomes the first index past the end and fails the check
        // below.
        const size_t index = ParseNumber<size_t>(number).value_or(Sprites.size());
        if (index < Sprites.size()) Append(0, Sprites[index]);
        return index < Sprites.size();
    }

    TextStyle _base;
    std::vector<Letter> _letters;
    Nesting<bool> _bold;
    Nesting<bool> _italic;
    Nesting<Typeface> _face;
    Nesting<Color> _color;
    Nesting<Align> _align;
    Nesting<float> _size;
    Nesting<float> _lineHeight;
};

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(text);
}

}  // namespace engine
