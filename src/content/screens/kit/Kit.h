#pragma once

/// Everything that screens are made of. For example:
///
///     Object& screen = Screen("Pause");
///     const PopupParts popup = Popup(screen, {.icon = "pause", .titleKey = "pause"}, [ui] { ui->Resume(); });
///     ui->_hintTf = Text(popup.body, {.color = theme::Muted});
///     Button(popup.footer, {.look = ButtonLook::Main, .icon = "play", .key = Key::Enter}, [ui] { ui->Resume(); });

#include "content/screens/kit/Controls.h"
#include "content/screens/kit/Lists.h"
#include "content/screens/kit/Pieces.h"
#include "content/screens/kit/Popup.h"
#include "content/screens/kit/Theme.h"
#include "engine/ui/Canvas.h"
