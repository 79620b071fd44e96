#pragma once

#include "content/screens/kit/Controls.h"

namespace content {

/// Dims all of `parent` and keeps pointers and keys from what lies behind.
engine::Object& Backdrop(engine::Object& parent, std::string name = "Backdrop", float opacity = 0.72f);

struct PopupOptions {
    std::string name = "Popup";
    engine::Vec2 size{640, 400};  ///< at most 920 wide, to fit a 4:3 screen
    std::string icon;
    std::string title;
    std::string titleKey;  ///< in place of `title`: looked up in the player's language
    engine::Color accent = theme::Cyan;
    bool hasFooter = true;
};

struct PopupParts {
    engine::Object& root;    ///< the backdrop: activate it to show the popup
    engine::Object& window;  ///< what to animate
    engine::Label& title;
    engine::Object& body;               ///< the free space between title and footer
    engine::Object& footer;             ///< a centred row for buttons
    engine::Ref<engine::Button> close;  ///< "Close", pressed by Esc; only there if `onClose` was given
};

/// A titled window over a backdrop. It starts inactive.
PopupParts Popup(engine::Object& parent, const PopupOptions& options, Action onClose = {});

}  // namespace content
