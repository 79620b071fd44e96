/*
 * Animates two notices, the banner and the toast, each with a delayed removal after three seconds.
 * A new banner replaces the old one outright, while a pickup toast still on show is popped again
 * and its amount can grow. _checkpointLastResource and _checkpointCountResource hold that running
 * sum, and RemoveCheckpointTf ends it.
 */
#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "game/run/UiManagerOnCanvas.h"
#include "game/text/Lang.h"

namespace KQ {

using namespace engine;

namespace {

// Seconds
constexpr float Stay = 3;
constexpr float BannerMove = 0.6f;
constexpr float ToastMove = 0.5f;

// The {:g} format drops needless zeros: 5.0 reads 5, and 2.5 stays 2.5.
std::string PickupText(const std::string& id, float qt) {
    const std::string key = "collect_" + id;
    const std::string amount = fmt::format("{:g}", qt);
    // Nitro has neither a text nor an icon, and goes by the same name in every language.
    if (!Lang::Instance().IsTextExist(key)) return fmt::format("<size=70>+{}</size> {}", amount, id);
    return Tr(key, {{"[N]", amount}});
}

}  // namespace

void UiManagerOnCanvas::TopMessaging(const std::string& t) {
    CancelInvoke(&UiManagerOnCanvas::TopMessagingExit);
    // An exit still sliding would, on completion, hide the new message.
    tween::Kill(*_topMessaging);
    tween::Kill(*_topMessagingCG);
    // The last exit left the banner at its end position with an alpha of 0, so both are put back.
    _topMessaging->SetActive(true).SetLocalPosition(Vec3(_topMessagingPosition, 0));
    _topMessagingCG->_alpha = 1;

    tween::Pop(_topMessagingBg->Owner(), Vec2(0.3f, 1), BannerMove);
    tween::Tint(*_topMessagingBg, Black, _blue, BannerMove).SetEase(Ease::InOutBounce).Delay(1);

    Label& text = *_topMessagingTf;
    text._text = t;
    tween::Pop(text.Owner(), 0.3f, BannerMove);
    tween::Tint(text, White, _blueDark, BannerMove).SetEase(Ease::InOutBounce).Delay(1);
    // Delayed by 3 - 0.6 = 2.4 seconds, so the text is white again just as the exit begins.
    tween::Field(text, &Label::_color, White, BannerMove).SetEase(Ease::InOutBounce).Delay(Stay - BannerMove);
    Invoke("TopMessagingExit", &UiManagerOnCanvas::TopMessagingExit, Stay);
}

// Shrinks, slides and fades the banner over the same 0.6 seconds; the end of the slide hides it.
void UiManagerOnCanvas::TopMessagingExit() {
    tween::Scale(_topMessagingBg->Owner(), {0.2f, 1, 1}, BannerMove).SetEase(Ease::InBack);
    tween::Slide(*_topMessaging, _topMessagingPosition, _topMessagingPositionEnd, BannerMove)
        .SetEase(Ease::InBack)
        .OnComplete([this] { HideTopMessaging(); });
    tween::Fade(*_topMessagingCG, 1, 0, BannerMove).SetEase(Ease::InOutQuad);
}

void UiManagerOnCanvas::ShowCheckpoint(const std::string& id, float qt, bool special) {
    if (special) {
        PopToast(2);
        PlaySpecialPickup(id);
    } else if (_checkPoint->IsActiveSelf()) {
        PopToast(1.5f);
    } else {
        _checkPoint->SetLocalScale(Vec3(1));
        tween::Slide(*_checkPoint, _checkpointPositionStart, _checkpointPositionEnd, ToastMove).SetEase(Ease::OutBack);
    }
    // Must run before the id is stored: 5 coins followed by 3 while the toast stays give 8,
    // whereas 3 gems after the coins start again at 3.
    _checkpointCountResource = qt + (id == _checkpointLastResource ? _checkpointCountResource : 0);
    _checkpointLastResource = id;
    CancelInvoke(&UiManagerOnCanvas::RemoveCheckpointTf);
    ShowToast(PickupText(id, _checkpointCountResource));
}

void UiManagerOnCanvas::ShowCheckpoint() {
    PopToast(1.5f);
    ShowToast(Tr("checkpoint"));
}

void UiManagerOnCanvas::PopToast(float scale) {
    tween::Pop(_checkPoint->SetLocalPosition(Vec3(_checkpointPositionEnd, 0)), scale, ToastMove);
}

void UiManagerOnCanvas::ShowToast(const std::string& text) {
    _checkPoint->SetActive(true);
    _checkPointTf->_text = text;
    Invoke("RemoveCheckpointTf", &UiManagerOnCanvas::RemoveCheckpointTf, Stay);
}

void UiManagerOnCanvas::RemoveCheckpointTf() {
    _checkPoint->SetActive(false);
    _checkpointLastResource.clear();
}

void UiManagerOnCanvas::PlaySpecialPickup(const std::string& id) {
    _specialPickupAs->Play();
    if (id == "fuel") _jerrycanUseAs->Play();
    Object& flash = _specialPickupImg->SetActive(true).SetLocalScale({1.5f, 1, 1});
    tween::Kill(flash);
    // The reference is to the scene's object, not to a local, so the callback can use it after
    // this method has returned.
    tween::Scale(flash, {0.1f, 1, 1}, 0.7f).SetEase(Ease::InBack).OnComplete([&flash] { flash.SetActive(false); });
}

}  // namespace KQ
