#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace KQ {

/// Shows a message from anywhere in the game, on the panel of the open scene.
class PopupMessage : public Singleton<PopupMessage> {
public:
    /// Shows nothing unless `popupType` is "popupMessage" and the scene has a panel.
    void Init(const std::string& popupType, const std::string& buttonsConfig, const std::string& message);
};

/// Its own object stays active, so that it can be found while closed.
class PopupMessagePanel : public engine::Component {
public:
    engine::Ref<engine::Label> _detailTf;
    engine::Ref<engine::Object> _bg;  ///< the whole popup, with its backdrop
    engine::Ref<engine::Object> _panel;
    engine::Ref<engine::Button> _buttonCloseTopRight, _buttonCenter, _buttonRight, _buttonLeft;

    /// "refreshAd" offers to cancel or to ask for the video again; any other `buttonConfig` offers one button to close.
    void Open(const std::string& buttonConfig, const std::string& message);
    void Close() { _bg->SetActive(false); }

private:
    void Start() override;
    /// Tells why progress is not being saved, once for each reason, when the player is not riding.
    void Update() override;
};

/// Tells what the player has just received. It sits on what it hides when closed.
class PopupBuyMessage : public engine::Component {
public:
    engine::Ref<engine::Label> _tf;

    void Open(const std::string& message);
    void Close();
};

}  // namespace KQ
