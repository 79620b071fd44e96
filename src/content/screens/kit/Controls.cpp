/*
 * Builds switches, sliders and dropdowns from the kit's plain pieces and wires these into the
 * engine components that run them. Each public function makes an object, adds the component, fills
 * in its fields and only then sets the starting value, when the parts that show it are in place.
 */
#include "content/screens/kit/Controls.h"

#include "content/screens/kit/Lists.h"
#include "engine/ui/Canvas.h"

namespace content {

using namespace engine;
using namespace theme;

namespace {

Object& Chip(Object& parent, const GroupOptions& place, Color top, Color bottom, Color line, float cut = 7) {
    Object& chip = Group(parent, place);
    Plate& plate = chip.Add<Plate>();
    plate._corners = {cut, 0, cut, 0};
    plate._from = top;
    plate._to = bottom;
    plate._lineColor = line;
    return chip;
}

// Builds one face of a switch; the toggle keeps both and is told which belongs to which state. The
// knob rests 5 from its end, so on a track of 88 a knob of 38 sits 40 further right when on.
Object& SwitchFace(Object& toggle, bool on) {
    const Color color = on ? Cyan : Muted.Shaded(0.7f);
    Object& track = Chip(toggle, {.name = on ? "On" : "Off", .anchor = Centre, .size = {88, 40}}, Night.WithAlpha(0.8f),
                         on ? Cyan.Shaded(0.4f) : Night.WithAlpha(0.8f), color, 9);
    Object& knob = Chip(track, {.name = "Knob", .anchor = on ? Right : Left, .at = {on ? -5 : 5, 0}, .size = {38, 30}},
                        Lerp(color, White, 0.35f), color, Transparent);
    Icon(knob, {.size = Vec2(18), .icon = on ? "check" : "close", .color = Night});
    return track;
}

void AddOptionList(engine::Dropdown& dropdown, const DropdownOptions& options) {
    const Ref<engine::Dropdown> owner = dropdown;
    Object& list = Group(dropdown.Owner(), {.name = "List"});
    list.Add<Canvas>(ListOrder);
    dropdown._list = list;

    // Reaches every edge of the screen from anywhere on it.
    constexpr Vec2 Everywhere{10000};
    // Made before the column, so it lies behind the options and gets the presses that miss them.
    Button(list, {.name = "CloseList", .size = Everywhere, .look = ButtonLook::Bare}, [owner] {
        owner->Close();
    })._key = Key::Escape;

    // The pivot is on the side that faces the dropdown, so a longer list grows away from it:
    // upwards from 4 above its top, or downwards from 4 below its bottom.
    const Anchor anchor = options.opensUp ? TopEdge.WithPivot(0.5f, 0) : BottomEdge.WithPivot(0.5f, 1);
    Object& column =
        Column(list, {.anchor = anchor, .at = {0, options.opensUp ? 4 : -4}, .spacing = 4, .padding = Vec2(4)});
    column.Add<Image>()._color = Night;
    for (int i = 0; const std::string& option : options.options) {
        // Each callback keeps its own copy of the index, so options with the same text still
        // choose different entries.
        Button(column, {.anchor = Across, .look = ButtonLook::Card, .text = option},
               [owner, index = i++] { owner->Choose(index); });
    }
    list.SetActive(false);
}

}  // namespace

engine::Toggle& Toggle(Object& parent, const ToggleOptions& options) {
    Object& object = Place(parent, options);
    engine::Toggle& toggle = object.Add<engine::Toggle>();
    toggle._shownWhenOn = SwitchFace(object, true);
    toggle._shownWhenOff = SwitchFace(object, false);
    toggle.SetOn(options.on);
    return toggle;
}

engine::Slider& Slider(Object& parent, const SliderOptions& options) {
    constexpr Vec2 HandleSize{24, 38};
    Object& object = Place(parent, options);
    engine::Slider& slider = object.Add<engine::Slider>();
    slider._wholeNumbers = options.steps > 0;
    slider._max = static_cast<float>(std::max(options.steps, 1));
    // Narrower by one handle, so that half a handle fits beyond either end: 320 leaves a track of
    // 296.
    slider._fill =
        Bar(object, {.name = "Track", .anchor = Across, .size = {-HandleSize.x, 12}, .segments = options.steps});
    Object& handle = Chip(*slider._fill->Owner().Parent(), {.name = "Handle", .anchor = Centre, .size = HandleSize},
                          White, Rgb(0x9fdcf0), Night.WithAlpha(0.6f));
    slider._handle = handle.Get<Rect>();
    slider.SetValue(options.value);
    return slider;
}

engine::Dropdown& Dropdown(Object& parent, const DropdownOptions& options) {
    Object& object = Chip(parent, {options.name, options.anchor, options.at, options.size}, Night.WithAlpha(0.8f), Navy,
                          Cyan.WithAlpha(0.75f), 12);
    engine::Dropdown& dropdown = object.Add<engine::Dropdown>();
    dropdown._options = options.options;
    // 72 narrower and moved 16 left, which leaves 20 free before the writing and 52 after it. The
    // icon takes 16 to 40 from the right edge.
    dropdown._caption = Text(object, {.name = "Caption",
                                      .at = {-Padding, 0},
                                      .size = {-9 * Gap, 0},
                                      .style = Heading,
                                      .fontSize = 22,
                                      .align = Align::Left});
    Icon(object, {.anchor = Right,
                  .at = {-Padding, 0},
                  .size = Vec2(24),
                  .icon = options.opensUp ? "chevron-up" : "chevron-down",
                  .color = Cyan});
    AddOptionList(dropdown, options);
    dropdown.SetValue(0);
    return dropdown;
}

}  // namespace content
