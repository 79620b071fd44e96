/*
 * Builds the buttons that the screens share, each as an object with a button component, a plate
 * behind it and an icon, a caption or both. Button is the general kind for clicks, while
 * HoldButton reports press and release and lights up in between. Both end with AddKeyHint, which
 * draws the key that works the same button. Looks and key caps come from tables indexed by enum
 * value, so the order of their entries matters.
 */
#include <algorithm>

#include "content/screens/kit/Controls.h"

namespace content {

using namespace engine;
using namespace theme;

namespace {

struct Look {
    Color top;
    Color bottom;
    Color line;
    Color ink;
};

// Indexed by ButtonLook, so the entries have to stay in the enum's order, and a new look needs one
// in the same place.
constexpr Look Looks[] = {
    {Rgb(0x24507f, 0.95f), Rgb(0x122c4d, 0.95f), Cyan.WithAlpha(0.75f), Ink},  // Normal
    {Rgb(0xffd04d), Rgb(0xf5920f), Rgb(0xffe9a8), Rgb(0x1d1200)},              // Main
    {Rgb(0xe2493c), Rgb(0x9c1f22), Rgb(0xff9a8c), White},                      // Danger
    {Rgb(0x1c3a5f, 0.92f), Rgb(0x0f2139, 0.92f), Cyan.WithAlpha(0.28f), Ink},  // Card
    {Transparent, Transparent, Transparent, Ink},                              // Bare
};

constexpr float Cut = 12;
constexpr Vec2 UsualSize{240, TouchSize};

/// A small key cap on the lower edge.
void AddKeyHint(Object& button, Key key) {
    struct Cap {
        const char* text;
        const char* icon;
        float width;
    };
    // Indexed by Key. The first entry stands for Key::None and is never drawn, but it keeps the
    // others at their places; a key added to the enum needs a cap here, or the lookup runs past
    // the end.
    static constexpr Cap Caps[] = {{"", "", 0},
                                   {"", "arrow-up", 24},
                                   {"", "arrow-down", 24},
                                   {"", "arrow-left", 24},
                                   {"", "arrow-right", 24},
                                   {"Shift", "", 48},
                                   {"", "key-space", 48},
                                   {"E", "", 24},
                                   {"", "key-enter", 34},
                                   {"Esc", "", 36}};
    if (key == Key::None) return;
    const Cap& cap = Caps[static_cast<int>(key)];

    Object& hint = Group(button, {.name = "KeyHint", .anchor = Bottom, .at = {0, -7}, .size = {cap.width, 20}});
    hint.Add<KeyHint>();
    Plate& plate = hint.Add<Plate>();
    plate._corners = Vec4(4);
    plate._round = true;
    plate._to = Rgb(0xb9cbdb);
    plate._lineColor = Night;
    plate._lineWidth = 1;
    if (*cap.icon) {
        Icon(hint, {.size = Vec2(16), .icon = cap.icon, .color = Night});
    } else {
        Text(hint, {.text = cap.text, .style = Figure, .fontSize = 13, .color = Night});
    }
}

// Takes the first that is not empty: the name, the text key, the text, the icon. It returns a
// copy, since the strings in the list live only as long as the loop.
std::string NameOf(const ButtonOptions& options) {
    for (const std::string& name : {options.name, options.textKey, options.text, options.icon}) {
        if (!name.empty()) return name;
    }
    return "Button";
}

}  // namespace

engine::Button& Button(Object& parent, const ButtonOptions& options, Action onClick) {
    const bool hasIcon = !options.icon.empty();
    // A wide button keeps its empty caption, so that a text can be set later. One without a size
    // passes as well, as 0 <= 0, and becomes a square of TouchSize.
    const bool iconOnly =
        hasIcon && options.text.empty() && options.textKey.empty() && options.size.x <= 2 * options.size.y;
    const Vec2 usual = iconOnly ? Vec2(TouchSize) : UsualSize;
    Vec2 size = options.size;
    for (const int axis : {0, 1}) {
        // The usual size applies only where the anchor is a point on that axis. On a stretched
        // axis a size of 0 means as long as the parent, and must stay.
        if (size[axis] == 0 && options.anchor.min[axis] == options.anchor.max[axis]) size[axis] = usual[axis];
    }
    // On a stretched axis the real height is not known here, so the icon and font are sized as if
    // it were TouchSize.
    const float height = size.y > 0 ? size.y : TouchSize;

    Object& object = Group(parent, {NameOf(options), options.anchor, options.at, size});
    engine::Button& button = object.Add<engine::Button>();
    button._key = options.key;
    button._onClick.Add(std::move(onClick));

    const Look& look = Looks[static_cast<int>(options.look)];
    Plate& plate = object.Add<Plate>();
    plate._corners = {Cut, 0, Cut, 0};
    plate._from = look.top;
    plate._to = look.bottom;
    plate._lineColor = look.line;

    if (iconOnly) {
        button._icon = Icon(object, {.size = Vec2(height * 0.56f), .icon = options.icon, .color = look.ink});
    } else {
        const float side = hasIcon ? std::min(height / 2, 40.f) : 0;
        if (hasIcon) {
            button._icon =
                Icon(object,
                     {.anchor = Left, .at = {Padding, 0}, .size = Vec2(side), .icon = options.icon, .color = look.ink});
        }
        // The room the icon takes up, kept free for the caption on that side.
        const float left = hasIcon ? side + Gap : 0;
        // Where there is room, the caption stands in the middle of the whole button.
        const float right = size.x > UsualSize.x ? left : 0;
        // Made even when both texts are empty, so `_caption` is set on each button that is not
        // icon only. The font follows the height within limits: 60 gives 21.6, while 100 would
        // give 36 and is held at 32.
        button._caption = Text(object, {.name = "Caption",
                                        .at = {(left - right) / 2, 0},
                                        .size = {-Margin - left - right, -Gap},
                                        .text = options.text,
                                        .textKey = options.textKey,
                                        .style = Heading,
                                        .fontSize = std::clamp(height * 0.36f, 18.f, 32.f),
                                        .color = look.ink});
    }
    AddKeyHint(object, options.key);
    return button;
}

engine::Button& HoldButton(Object& parent, const HoldButtonOptions& options, const std::function<void(bool)>& onHold) {
    const std::string& name = options.name.empty() ? options.icon : options.name;
    Object& object = Group(parent, {name, options.anchor, options.at, options.size});
    engine::Button& button = object.Add<engine::Button>();
    button._key = options.key;
    // An empty function may be passed; calling it on a press would throw, so it is not connected.
    // The button still lights up.
    if (onHold) {
        button._onPress.Add([onHold] { onHold(true); });
        button._onRelease.Add([onHold] { onHold(false); });
    }

    // The shorter side, so that the ticks and the icon fit in a pad that is not square.
    const float side = std::min(options.size.x, options.size.y);
    Plate& pad = object.Add<Plate>();
    pad._corners = Vec4(side);
    pad._round = true;
    // Captures a Ref and a copy of the colour, because the listeners run after `options` may be
    // gone.
    const auto light = [pad = Ref(pad), color = options.color](bool held) {
        pad->_from = Lerp(Navy, color, held ? 0.3f : 0).WithAlpha(0.66f);
        pad->_to = Lerp(Night, color, held ? 0.7f : 0.14f).WithAlpha(0.78f);
    };
    // Gives the pad its colours at rest, which would otherwise come only with the first release.
    light(false);
    button._onPress.Add([light] { light(true); });
    button._onRelease.Add([light] { light(false); });
    pad._lineColor = options.color.WithAlpha(0.85f);
    pad._lineWidth = 2.5f;
    Icon(object, {.name = "Ticks", .size = Vec2(side), .icon = "pad-ticks", .color = options.color.WithAlpha(0.45f)});
    button._icon = Icon(object, {.size = Vec2(side * 0.54f), .icon = options.icon, .color = Ink});
    AddKeyHint(object, options.key);
    return button;
}

// A frame with a faint glow, its corners cut like those of a Button. It is returned inactive, and
// the caller switches it on for the chosen item.
Object& SelectionMark(Object& parent) {
    Object& mark = Group(parent, {.name = "Selected"});
    Plate& plate = mark.Add<Plate>();
    plate._corners = {Cut, 0, Cut, 0};
    plate._from = Amber.WithAlpha(0);
    plate._to = Amber.WithAlpha(0.2f);
    plate._lineColor = Amber;
    plate._lineWidth = 3;
    return mark.SetActive(false);
}

}  // namespace content
