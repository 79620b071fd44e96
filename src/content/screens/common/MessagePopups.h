#pragma once

#include "engine/scene/Object.h"

namespace KQ {
class PopupBuyMessage;
class PopupMessagePanel;
class RateGame;
}  // namespace KQ

/// Each starts closed. Add them last to a screen, so that they open in front.
namespace content {

KQ::PopupMessagePanel& AddMessagePanel(engine::Object& screen);
KQ::PopupBuyMessage& AddBuyMessage(engine::Object& screen);
KQ::RateGame& AddRateGame(engine::Object& screen);

}  // namespace content
