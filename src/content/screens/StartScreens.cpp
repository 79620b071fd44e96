/*
 * Builds the game's first two scenes and the loading overlay, which other scenes can use too. The
 * builders lay out pictures, texts and buttons, then store references to them in the fields of the
 * KQ components that run the screen. The boot screen and the overlay share one background from
 * WaitingScreen and differ in their draw order and in what lies below the logo. The splash screen
 * also makes an overlay of its own.
 */
#include "content/screens/StartScreens.h"

#include "content/screens/kit/Kit.h"
#include "engine/scene/Scenes.h"
#include "game/core/BootGame.h"
#include "game/core/LoadingScreenManager.h"
#include "game/core/NavigationInterface.h"
#include "game/core/SplashScreenManager.h"

namespace content {

using namespace engine;
using namespace theme;

namespace {

void Wallpaper(Object& screen, const std::string& sprite) {
    Picture(screen, {.name = "Wallpaper", .sprite = sprite, .scaling = Image::Scaling::Cover})._blocksPointers = true;
}

// The height follows from the width at a fixed ratio of five to one, so a width of 640 gives a
// logo 128 high.
void Logo(Object& screen, const Anchor& anchor, Vec2 at, float width) {
    Picture(screen, {.name = "Logo", .anchor = anchor, .at = at, .size = {width, width / 5}, .sprite = "splash/logo"});
}

/// The logo on a survey map. Here and on the splash screen the smooth fills are a soft drawing beneath the sharp one,
/// which keeps the game's first picture quick to rasterise.
Object& WaitingScreen(const std::string& name, int order) {
    Object& screen = Screen(name, order);
    Wallpaper(screen, "splash/survey-glow");
    Wallpaper(screen, "splash/survey");
    Logo(screen, Centre, {-20, 72}, 640);
    return screen;
}

void BuildBoot() {
    Object& screen = WaitingScreen("Boot", MenuOrder);
    Spinner(screen, {.at = {0, -88}, .size = Vec2(56)});
    screen.Add<KQ::BootGame>()._checkTf = Text(
        screen, {.name = "Status", .anchor = Centre, .at = {0, -152}, .size = {640, 32}, .style = Tag, .color = Muted});
}

void BuildSplashScreen() {
    Object& screen = Screen("SplashScreen");
    Wallpaper(screen, "splash/dusk-sky");
    Wallpaper(screen, "splash/dusk");
    // Left of the rider, who is painted at a fixed distance from the middle.
    Logo(screen, Top, {-160, -64}, 620);

    screen.Add<KQ::NavigationInterface>();
    auto& splash = screen.Add<KQ::SplashScreenManager>();
    splash._versionTf =
        Text(screen, {.name = "Version", .anchor = BottomLeft, .at = Vec2(Margin), .style = Tag, .color = Muted});

    // The waiting text and the play button share this anchor and place. With the pivot in the
    // middle of both, their centres coincide although one is 40 high and the other 88, so the
    // button can take over from the text without a jump.
    const Anchor middleOfAction = Bottom.WithPivot(0.5f, 0.5f);
    constexpr Vec2 ActionPlace{0, 88};
    splash._waitTf = Text(screen, {.name = "Wait",
                                   .anchor = middleOfAction,
                                   .at = ActionPlace,
                                   .size = {720, 40},
                                   .style = Heading,
                                   .shadow = true});
    // A child of the waiting text, not of the screen, so its place is counted from that text and
    // it goes wherever the text goes.
    splash._loadingWorldMapTf =
        Text(splash._waitTf->Owner(), {.name = "Status", .at = {0, -36}, .style = Small, .color = Muted});
    splash._playButton = Button(screen, {.name = "Enter",
                                         .anchor = middleOfAction,
                                         .at = ActionPlace,
                                         .size = {340, 88},
                                         .look = ButtonLook::Main,
                                         .icon = "play",
                                         .key = Key::Enter});
    splash._playButtonTf = splash._playButton->_caption;

    splash._objectToHideWhenEntered = {splash._playButton->Owner(), splash._versionTf->Owner()};
    // A root object of its own rather than a child of this screen, which is why it isn't among the
    // objects to hide above.
    splash._loaderScreen = LoadingOverlay();
}

}  // namespace

void RegisterStartScreens() {
    Scenes().Register("Boot", BuildBoot);
    Scenes().Register("SplashScreen", BuildSplashScreen);
}

Object& LoadingOverlay() {
    Object& screen = WaitingScreen("Loading", LoadingOrder).SetActive(false);
    auto& loading = screen.Add<KQ::LoadingScreenManager>();
    loading._loadingBarreFill = Bar(screen, {.at = {0, -88}, .size = {480, 14}, .value = 0, .segments = 12});
    // The component needs both the fill and the whole bar. Bar returns the fill, so the bar is
    // reached as the parent of the fill's object.
    loading._loadingBarre = loading._loadingBarreFill->Owner().Parent();
    // Lies almost where the bar does and starts hidden, so that the two don't show on top of each
    // other.
    loading._loadingDisc = Spinner(screen, {.at = {0, -80}, .size = Vec2(56)}).SetActive(false);
    loading._loadingTf =
        Text(screen, {.name = "Status", .anchor = Centre, .at = {0, -144}, .size = {800, 40}, .style = Heading});
    loading._loadingConnectionTf = Text(
        screen, {.name = "Note", .anchor = Centre, .at = {0, -184}, .size = {800, 32}, .style = Small, .color = Muted});
    return screen;
}

}  // namespace content
