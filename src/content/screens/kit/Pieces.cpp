/*
 * Builds the parts of a screen that only show something. Nearly all of them go through Place and
 * Group, which make a child with a Rect, and then add a component and copy the options into it.
 * Panel, Bar, Counter and Spinner are put together from the simpler functions. Later children lie
 * over earlier ones, so the order of the calls matters.
 */
#include "content/screens/kit/Pieces.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "game/text/LocalizedLabel.h"

namespace content {

using namespace engine;
using namespace theme;

namespace {

/// Turns on real time, so that it goes on while the game is paused.
class Spin : public Component {
    void Update() override {
        constexpr float DegreesPerSecond = -300;
        // Scaled by the frame's time, so a full turn takes 1.2 seconds at any frame rate.
        Owner().Rotate({0, 0, DegreesPerSecond * Time::UnscaledDelta()});
    }
};

/// Short bright strokes along the two square corners of a window.
void AddBrackets(Object& panel, Color color) {
    constexpr float Length = 28;
    constexpr float Thickness = 3;
    // Panel cuts the other two corners. Both strokes are pinned to the same corner, so they meet
    // there in a right angle.
    for (const Anchor& corner : {TopRight, BottomLeft}) {
        Picture(panel, {.name = "Bracket", .anchor = corner, .size = {Length, Thickness}, .color = color});
        Picture(panel, {.name = "Bracket", .anchor = corner, .size = {Thickness, Length}, .color = color});
    }
}

}  // namespace

Object& Screen(std::string name, int order) {
    Object& screen = Object::Create(std::move(name));
    screen.Add<Canvas>(order);
    return screen;
}

Object& Group(Object& parent, const GroupOptions& options) {
    Object& object = parent.CreateChild(options.name, Vec3(options.at, 0));
    object.Add<Rect>(options.anchor, options.size);
    return object;
}

Object& Panel(Object& parent, const PanelOptions& options) {
    struct Look {
        Color top;
        Color bottom;
        float lineAlpha;
        float cut;
    };
    // Indexed by the value of PanelLook, so the rows must stay in the order of that enum, and a
    // new look needs a row at its own position.
    static constexpr Look Looks[] = {
        {Rgb(0x122a4a, 0.96f), Rgb(0x081425, 0.96f), 0.55f, 22},    // Window
        {Rgb(0x1c3a5f, 0.92f), Rgb(0x11253f, 0.92f), 0.22f, 12},    // Card
        {Night.WithAlpha(0.7f), Night.WithAlpha(0.5f), 0.12f, 8},   // Well
        {Navy.WithAlpha(0.66f), Night.WithAlpha(0.66f), 0.3f, 10},  // Glass
        {Paper, Paper.Shaded(0.9f), 0, 12},                         // Paper
    };
    const Look& look = Looks[static_cast<int>(options.look)];

    Object& panel = Place(parent, options);
    Plate& plate = panel.Add<Plate>();
    plate._corners = {look.cut, 0, look.cut, 0};
    plate._from = look.top;
    plate._to = look.bottom;
    plate._lineColor = options.accent.WithAlpha(look.lineAlpha);
    plate._blocksPointers = options.look != PanelLook::Glass;
    // The brackets share one holder that fills the panel, so they add a single child to it,
    // beneath whatever the caller adds later.
    if (options.look == PanelLook::Window) AddBrackets(Group(panel, {.name = "Brackets"}), options.accent);
    return panel;
}

Label& Text(Object& parent, const TextOptions& options) {
    Object& object = Place(parent, options);
    Label& label = object.Add<Label>();
    label._text = options.text;
    label._style = options.style;
    if (options.fontSize > 0) label._style.size = options.fontSize;
    label._style.align = options.align;
    label._verticalAlign = options.verticalAlign;
    label._color = options.color;
    if (options.shadow) label._shadow = Night.WithAlpha(0.75f);
    const Vec2 stretch = options.anchor.max - options.anchor.min;
    // Each axis is judged alone. Pinned at Centre with size {200, 0}, a label keeps its width of
    // 200 and takes its height from the text; with Fill it fits neither.
    label._fitsWidth = stretch.x == 0 && options.size.x == 0;
    label._fitsHeight = stretch.y == 0 && options.size.y == 0;
    if (!options.textKey.empty()) object.Add<KQ::LocalizedLabel>(options.textKey);
    return label;
}

Image& Picture(Object& parent, const PictureOptions& options) {
    Image& image = Place(parent, options).Add<Image>();
    image._sprite = options.sprite;
    image._color = options.color;
    image._scaling = options.scaling;
    return image;
}

Image& Icon(Object& parent, const IconOptions& options) {
    // The values are matched by position, so this relies on the order of the fields in
    // PictureOptions.
    return Picture(parent, {options.name, options.anchor, options.at, options.size, options.icon, options.color});
}

Plate& Fade(Object& parent, const FadeOptions& options) {
    Plate& plate = Place(parent, options).Add<Plate>();
    plate._from = options.from;
    plate._to = options.to;
    plate._sideways = options.sideways;
    return plate;
}

Image& Bar(Object& parent, const BarOptions& options) {
    constexpr float Rim = 2;
    Object& bar = Place(parent, options);
    Plate& trough = bar.Add<Plate>();
    trough._from = trough._to = Night.WithAlpha(0.72f);
    trough._lineColor = options.color.WithAlpha(0.35f);
    trough._lineWidth = 1;

    // Leaves a rim of 2 on every side: a bar of 200 by 14 gets a fill of 196 by 10.
    Image& fill = Picture(bar, {.name = "Fill",
                                .size = Vec2(-2 * Rim),
                                .sprite = "bar-fill",
                                .color = options.color,
                                .scaling = Image::Scaling::Stretch});
    fill._fillAmount = options.value;
    fill._border = 1;
    // Marks only the inner borders: 4 segments give notches at 0.25, 0.5 and 0.75. With 1 segment
    // or fewer the loop does not run, so a slider without steps, which passes 0, never divides by
    // it.
    for (int i = 1; i < options.segments; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(options.segments);
        Picture(bar, {.name = "Notch", .anchor = {{x, 0}, {x, 1}}, .size = {Rim, -2}, .color = Night});
    }
    if (!options.icon.empty()) {
        // The pivot on its right edge puts the icon wholly outside the bar, 8 to the left. The
        // bar's size does not allow for it, so the caller must leave about 34 free there.
        Icon(bar, {.anchor = Left.WithPivot(1, 0.5f),
                   .at = {-Gap, 0},
                   .size = Vec2(26),
                   .icon = options.icon,
                   .color = options.iconColor});
    }
    return fill;
}

Image& BarPreview(Image& fill, Color color) {
    Object& front = fill.Owner();
    Image& preview = Picture(
        *front.Parent(), {.name = "Preview", .size = front.Get<Rect>()->_size, .sprite = fill._sprite, .color = color});
    preview._border = fill._border;
    // Starts empty. The fill covers the preview up to its own value, so only an amount above that
    // shows.
    preview._fillAmount = 0;
    // Taking the fill's place among the children puts the preview behind the fill, and the notches
    // stay above both.
    preview.Owner().SetSiblingIndex(front.SiblingIndex());
    return preview;
}

Label& Counter(Object& parent, const CounterOptions& options) {
    Object& strip = Panel(parent, {options.name, options.anchor, options.at, options.size, PanelLook::Glass});
    // At the default height of 44 the icon is 32 wide and ends 42 from the left. The figure is 52
    // narrower than the strip and moved 18 right, so it runs from 44 to 8 before the right edge.
    const float side = options.size.y - 12;
    Icon(strip, {.anchor = Left, .at = {10, 0}, .size = Vec2(side), .icon = options.icon, .color = options.iconColor});
    Label& figure = Text(strip, {.name = "Figure",
                                 .at = {side / 2 + 2, 0},
                                 .size = {-side - 20, 0},
                                 .text = options.text,
                                 .style = Figure,
                                 .fontSize = options.size.y * 0.56f,
                                 .align = Align::Right});
    // Keeps the figure on one line, so a long one has to shrink.
    figure._wraps = false;
    // Four counters and more share a bar on a 4:3 screen: a long figure shrinks rather than clips.
    figure._smallestScale = 0.45f;
    return figure;
}

Object& Spinner(Object& parent, const SpinnerOptions& options) {
    Object& spinner = Place(parent, options);
    // Spin sits on the disc and not on the returned object, so anything else placed in the spinner
    // stays upright.
    Picture(spinner, {.name = "Disc", .sprite = "spinner", .color = options.color}).Owner().Add<Spin>();
    return spinner;
}

}  // namespace content
