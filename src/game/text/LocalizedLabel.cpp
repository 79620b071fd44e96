#include "game/text/LocalizedLabel.h"

#include "engine/ui/Label.h"
#include "game/text/Lang.h"

namespace KQ {

// As early as it can be, so that a panel shown late in a frame is not drawn blank. While a scene that starts by itself
// is waking, the language may not be loaded yet.
void LocalizedLabel::OnEnable() {
    if (Lang::Instance().IsTextExist(_key)) Start();
}

void LocalizedLabel::Start() {
    engine::Label& label = *Owner().Get<engine::Label>();
    if (label._text.empty()) label._text = Tr(_key);
}

}  // namespace KQ
