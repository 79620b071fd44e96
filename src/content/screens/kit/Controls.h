#pragma once

#include <functional>
#include <vector>

#include "content/screens/kit/Pieces.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

/// The parts of a screen that can be pressed. Tests and tools find them by their `name`.
/// These functions hide the classes of the same names: in this namespace write engine::Button for the class.
namespace content {

using Action = std::function<void()>;

/// A button's action: calls `method` on a component that is looked up at the press.
template <class T>
Action Call(T& component, void (T::*method)()) {
    return [target = engine::Ref(component), method] { ((*target).*method)(); };
}

enum class ButtonLook {
    Normal,
    Main,    ///< amber: one to a screen
    Danger,  ///< red
    Card,    ///< a quiet tile to fill with pictures and writing
    Bare,    ///< no plate at all
};

struct ButtonOptions {
    std::string name;  ///< by default the text key, the text or the icon
    engine::Anchor anchor = Centre;
    engine::Vec2 at{0};
    engine::Vec2 size{0};  ///< by default 240 by 64, or 64 square for an icon alone
    ButtonLook look = ButtonLook::Normal;
    std::string icon;
    std::string text;     ///< may be set later: all but squarish icon buttons have a `_caption`
    std::string textKey;  ///< in place of `text`: looked up in the player's language
    engine::Key key = engine::Key::None;
};
engine::Button& Button(engine::Object& parent, const ButtonOptions& options, Action onClick = {});

struct HoldButtonOptions {
    std::string name;  ///< by default the icon
    engine::Anchor anchor = Centre;
    engine::Vec2 at{0};
    engine::Vec2 size{120};
    std::string icon;
    engine::Color color = theme::Cyan;
    engine::Key key = engine::Key::None;
};
/// A round pad for a thumb. `onHold` gets true at the press and false at the release.
engine::Button& HoldButton(engine::Object& parent, const HoldButtonOptions& options,
                           const std::function<void(bool)>& onHold = {});

/// An amber outline around `parent`, to activate while that is the chosen one. Starts inactive.
engine::Object& SelectionMark(engine::Object& parent);

struct ToggleOptions {
    std::string name = "Toggle";
    engine::Anchor anchor = Centre;
    engine::Vec2 at{0};
    engine::Vec2 size{96, theme::TouchSize};
    bool on = false;
};
engine::Toggle& Toggle(engine::Object& parent, const ToggleOptions& options);

struct SliderOptions {
    std::string name = "Slider";
    engine::Anchor anchor = Centre;
    engine::Vec2 at{0};
    engine::Vec2 size{320, theme::TouchSize};
    int steps = 0;  ///< whole numbers from 0 to this; 0 is any value from 0 to 1
    float value = 0;
};
engine::Slider& Slider(engine::Object& parent, const SliderOptions& options);

struct DropdownOptions {
    std::string name = "Dropdown";
    engine::Anchor anchor = Centre;
    engine::Vec2 at{0};
    engine::Vec2 size{280, theme::TouchSize};
    std::vector<std::string> options;  ///< also the names of their buttons
    bool opensUp = false;
};
engine::Dropdown& Dropdown(engine::Object& parent, const DropdownOptions& options);

}  // namespace content
