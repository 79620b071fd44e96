/*
 * Builds a popup as a tree: a backdrop over the parent, a window in it, and a header, body and
 * footer in the window. Header and footer have fixed heights, and the body gets what they leave.
 * The caller receives references into this tree, fills body and footer, and activates the root to
 * show it.
 */
#include "content/screens/kit/Popup.h"

#include "content/screens/kit/Lists.h"

namespace content {

using namespace engine;
using namespace theme;

Object& Backdrop(Object& parent, std::string name, float opacity) {
    // The default Fill anchor stretches the shade over the whole parent.
    Image& shade = Picture(parent, {.name = std::move(name), .color = Night.WithAlpha(opacity)});
    shade._blocksPointers = true;
    return shade.Owner();
}

PopupParts Popup(Object& parent, const PopupOptions& options, Action onClose) {
    constexpr float HeaderHeight = 9 * Gap;
    constexpr float IconSide = 4 * Gap;
    Object& root = Backdrop(parent, options.name);
    Object& window = Panel(root, {.name = "Window", .size = options.size, .accent = options.accent});

    Object& header = Group(window, {.name = "Header", .anchor = TopEdge, .size = {-2 * Margin, HeaderHeight}});
    Fade(header, {.name = "Rule",
                  .anchor = BottomEdge,
                  .size = {0, 2},
                  .from = options.accent,
                  .to = options.accent.WithAlpha(0.05f),
                  .sideways = true});
    const float left = options.icon.empty() ? 0 : IconSide + 1.5f * Gap;
    const float right = onClose ? TouchSize : 0;
    if (left > 0) Icon(header, {.anchor = Left, .size = Vec2(IconSide), .icon = options.icon, .color = options.accent});
    // Shifting by half the difference gives each side its own margin. With an icon (44) and a
    // close button (64) the title is 108 narrower and moved 10 left.
    Label& title = Text(header, {.name = "Title",
                                 .at = {(left - right) / 2, 0},
                                 .size = {-left - right, -Gap},
                                 .text = options.title,
                                 .textKey = options.titleKey,
                                 .style = Title,
                                 .fontSize = 28,
                                 .align = Align::Left});

    const float above = HeaderHeight + Padding;
    const float below = Margin + (options.hasFooter ? TouchSize + Padding : 0);
    // With a footer, 88 is kept above and 104 below, so in a window of 400 the body is 208 high
    // and sits 8 above the middle.
    Object& body =
        Group(window, {.name = "Body", .at = {0, (below - above) / 2}, .size = {-2 * Margin, -above - below}});
    // Made even when `hasFooter` is false, since PopupParts holds a reference to it; the option
    // only changes the body's space.
    Object& footer = Row(window, {.name = "Footer",
                                  .anchor = BottomEdge,
                                  .at = {0, Margin},
                                  .size = {-2 * Margin, TouchSize},
                                  .spacing = Padding,
                                  .justify = 0.5f});

    Ref<engine::Button> close;
    if (onClose) {
        // `onClose` is moved away here, so the tests of it must come earlier. Without one, `close`
        // stays empty.
        close = Button(header,
                       {.name = "Close",
                        .anchor = Right,
                        .at = {Padding, 0},
                        .look = ButtonLook::Bare,
                        .icon = "close",
                        .key = Key::Escape},
                       std::move(onClose));
        close->_icon->_color = Muted;
    }
    root.SetActive(false);
    return {root, window, title, body, footer, close};
}

}  // namespace content
