/*
 * Builds three popups, for general messages, for deliveries and for rating the game, and connects
 * each to its game component. They differ in where the component lives and when it is made, and
 * that decides how the close button gets its listener. A component on the popup's own root can
 * exist only after the popup, so its listener is added afterwards; one made beforehand can be
 * captured directly.
 */
#include "content/screens/common/MessagePopups.h"

#include "content/screens/kit/Kit.h"
#include "game/services/PopupMessage.h"
#include "game/services/RateGame.h"

namespace content {

using namespace engine;
using namespace theme;

namespace {

const ButtonOptions Ok{.name = "Ok", .look = ButtonLook::Main, .textKey = "ui_ok", .key = Key::Enter};

/// Gives a popup its close button; the listener is added once there is a component to call.
void CloseLater() {}

}  // namespace

KQ::PopupMessagePanel& AddMessagePanel(Object& screen) {
    Object& holder = Group(screen, {.name = "MessagePanel"});
    const PopupParts popup = Popup(holder, {.name = "Message", .icon = "info", .titleKey = "ui_message"}, CloseLater);
    // The component sits on the holder and not on the popup's root, which it gets as `_bg`. Hiding
    // the root therefore leaves the component's own object active.
    auto& panel = holder.Add<KQ::PopupMessagePanel>();
    panel._bg = popup.root;
    panel._panel = popup.window;
    panel._detailTf = Text(popup.body, {.verticalAlign = VerticalAlign::Top});
    // No listener is added to this button or to the three in the footer; the panel receives them
    // through its fields.
    panel._buttonCloseTopRight = popup.close;
    panel._buttonLeft = Button(popup.footer, {.name = "Cancel", .textKey = "ui_cancel"});
    panel._buttonCenter = Button(popup.footer, Ok);
    panel._buttonRight =
        Button(popup.footer, {.name = "Retry", .look = ButtonLook::Main, .textKey = "ui_respawn", .key = Key::Enter});
    return panel;
}

KQ::PopupBuyMessage& AddBuyMessage(Object& screen) {
    const PopupParts popup = Popup(
        screen, {.name = "BuyMessage", .size = {640, 440}, .icon = "gift", .titleKey = "ui_delivery", .accent = Gold},
        CloseLater);
    // Here the popup's root is the component's own object, so the popup had to be built first,
    // with CloseLater in place of a real listener.
    auto& message = popup.root.Add<KQ::PopupBuyMessage>();
    message._tf = Text(popup.body, {.fontSize = 28});
    // One action serves both the corner button and Ok, so the two ways out cannot drift apart.
    const Action close = [message = Ref(message)] { message->Close(); };
    popup.close->_onClick.Add(close);
    Button(popup.footer, Ok, close);
    return message;
}

KQ::RateGame& AddRateGame(Object& screen) {
    constexpr float StarSide = 7 * Gap;
    // Made before the popup, on the screen itself, so that the close listener below can already
    // capture it.
    const Ref<KQ::RateGame> rate = screen.Add<KQ::RateGame>();
    const PopupParts popup =
        Popup(screen, {.name = "RateGame", .size = {640, 520}, .icon = "heart", .title = "Dustline"},
              [rate] { rate->ClosePopup(); });
    rate->_popupInvite = popup.root;
    rate->_detail = Text(popup.body, {.verticalAlign = VerticalAlign::Top});
    Object& stars = Row(popup.body, {.name = "Stars", .anchor = BottomEdge, .size = {0, StarSide}, .justify = 0.5f});
    // Plain icons without listeners: the number of stars is not a choice made here.
    for (int i = 0; i < 5; ++i) Icon(stars, {.size = Vec2(StarSide), .icon = "victory-wings-starwin-big"});
    // The field takes the button's caption, not the button. The width matters: with neither text
    // nor key given, Button leaves out the caption if the width is at most twice the height, and
    // there would be no label to store.
    rate->_buttonOk =
        Button(popup.footer,
               {.name = "Rate", .size = {280, TouchSize}, .look = ButtonLook::Main, .icon = "star", .key = Key::Enter},
               [rate] { rate->OpenStoreRatePopup(); })
            ._caption;
    return *rate;
}

}  // namespace content
