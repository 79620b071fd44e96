#pragma once

#include <optional>
#include <string>

#include "content/screens/kit/Theme.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Plate.h"

/// The parts of a screen that only show something. Every option struct starts with the same four fields: the object's
/// `name`, its `anchor` in the parent, the offset `at` from there (y up), and its `size`.
namespace content {

/// A new root object with a canvas. For one below another object, add an engine::Canvas to that.
engine::Object& Screen(std::string name, int order = theme::MenuOrder);

struct GroupOptions {
    std::string name = "Group";
    engine::Anchor anchor = Fill;
    engine::Vec2 at{0};
    engine::Vec2 size{0};
};
/// An empty rectangle, to hold others.
engine::Object& Group(engine::Object& parent, const GroupOptions& options = {});

/// The object for any of the kit's option structs.
template <class Options>
engine::Object& Place(engine::Object& parent, const Options& options) {
    return Group(parent, {options.name, options.anchor, options.at, options.size});
}

enum class PanelLook {
    Window,  ///< nearly opaque, outlined, with accents on its corners
    Card,    ///< a lighter tile inside a window or a list
    Well,    ///< a dark recess
    Glass,   ///< see-through, over the ride; the only one that lets pointers through
    Paper,   ///< light, for dark writing
};

struct PanelOptions {
    std::string name = "Panel";
    engine::Anchor anchor = Centre;
    engine::Vec2 at{0};
    engine::Vec2 size{0};
    PanelLook look = PanelLook::Window;
    engine::Color accent = theme::Cyan;
};
/// Its object carries an engine::Plate.
engine::Object& Panel(engine::Object& parent, const PanelOptions& options);

struct TextOptions {
    std::string name = "Text";
    engine::Anchor anchor = Fill;
    engine::Vec2 at{0};
    engine::Vec2 size{0};  ///< 0 along an axis that does not stretch: as large as the text
    std::string text;
    std::string textKey;  ///< in place of `text`: looked up in the player's language
    engine::TextStyle style = theme::Body;
    float fontSize = 0;  ///< in place of the style's
    engine::Align align = engine::Align::Centre;
    engine::VerticalAlign verticalAlign = engine::VerticalAlign::Middle;
    engine::Color color = theme::Ink;
    bool shadow = false;  ///< for writing straight over the scene
};
/// Wraps, and shrinks if it has to.
engine::Label& Text(engine::Object& parent, const TextOptions& options);

struct PictureOptions {
    std::string name = "Picture";
    engine::Anchor anchor = Fill;
    engine::Vec2 at{0};
    engine::Vec2 size{0};
    std::string sprite;  ///< see engine::Image; empty paints a plain rectangle
    engine::Color color = engine::White;
    engine::Image::Scaling scaling = engine::Image::Scaling::Contain;
};
engine::Image& Picture(engine::Object& parent, const PictureOptions& options);

struct IconOptions {
    std::string name = "Icon";
    engine::Anchor anchor = Centre;
    engine::Vec2 at{0};
    engine::Vec2 size{32};
    std::string icon;  ///< a drawing of assets/ui; all but the resources (coin, gem...) are white, to be tinted
    engine::Color color = engine::White;
};
engine::Image& Icon(engine::Object& parent, const IconOptions& options);

struct FadeOptions {
    std::string name = "Fade";
    engine::Anchor anchor = Fill;
    engine::Vec2 at{0};
    engine::Vec2 size{0};
    engine::Color from = theme::Night;  ///< at the top, or at the left
    engine::Color to = theme::Night.WithAlpha(0);
    bool sideways = false;
};
/// A gradient: shade behind writing, or, when thin, a rule that tails off.
engine::Plate& Fade(engine::Object& parent, const FadeOptions& options);

struct BarOptions {
    std::string name = "Bar";
    engine::Anchor anchor = Centre;
    engine::Vec2 at{0};
    engine::Vec2 size{200, 14};
    engine::Color color = theme::Cyan;
    float value = 1;
    int segments = 1;
    std::string icon;  ///< stands just left of the bar
    engine::Color iconColor = engine::White;
};
/// Returns the fill, whose `_fillAmount` is the value; its parent is the whole bar.
engine::Image& Bar(engine::Object& parent, const BarOptions& options);
/// A second fill behind that of a Bar, such as what an upgrade would add.
engine::Image& BarPreview(engine::Image& fill, engine::Color color);

struct CounterOptions {
    std::string name = "Counter";
    engine::Anchor anchor = Centre;
    engine::Vec2 at{0};
    engine::Vec2 size{144, 44};
    std::string icon;
    std::string text = "0";
    engine::Color iconColor = engine::White;
};
/// An icon and a figure on a strip of glass. Returns the figure; its parent is the whole counter.
engine::Label& Counter(engine::Object& parent, const CounterOptions& options);

struct SpinnerOptions {
    std::string name = "Spinner";
    engine::Anchor anchor = Centre;
    engine::Vec2 at{0};
    engine::Vec2 size{48};
    engine::Color color = theme::Cyan;
};
engine::Object& Spinner(engine::Object& parent, const SpinnerOptions& options = {});

}  // namespace content
