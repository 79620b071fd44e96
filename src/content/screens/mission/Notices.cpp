/*
 * Builds what the ride throws over the picture: coloured floods for the liquid deaths with their
 * splash, and the notices for messages, pickups, empty fuel and rockets. These start hidden, and
 * their handles go into UiManagerOnCanvas, which is left to show and fill them. AddFloods and
 * AddNotices are separate entry points because the display puts them under different parents, the
 * floods under the whole screen and the notices under the ride controls. Sounds other than the
 * splash's sit on the overlays' own object, apart from the notices that come and go.
 */
#include "content/screens/mission/Sections.h"
#include "content/sounds/Sounds.h"
#include "engine/render/ParticleSystem.h"

namespace content::mission {

using namespace engine;
using namespace theme;
using KQ::UiManagerOnCanvas;

namespace {

// The pivot is the notice's middle, so a position sets its centre and scaling works from there.
constexpr Anchor Hanging = Top.WithPivot(0.5f, 0.5f);

AudioSource& FlatSound(UiManagerOnCanvas& overlays, const char* path) {
    return AddSound(overlays.Owner(), path, {.spatial = false});
}

/// Moves the place of a notice, whose own position the game animates, down by `drop`.
Object& Lowered(Object& screen, const char* name, float drop) {
    // A positive drop becomes a negative y. With 44, the banner's centre lies 44 below the top
    // while its own position is zero, and its height of 52 spans 18 to 70.
    return Group(screen, {.name = name, .at = {0, -drop}});
}

void AddBanner(Object& screen, UiManagerOnCanvas& overlays) {
    Object& banner = Group(Lowered(screen, "BannerPlace", 44), {.name = "Banner", .anchor = Hanging, .size = {600, 52}})
                         .SetActive(false);
    overlays._topMessaging = banner;
    overlays._topMessagingCG = banner.Add<CanvasGroup>();
    Plate& plate = Group(banner, {.name = "Plate"}).Add<Plate>();
    plate._corners = {16, 0, 16, 0};
    plate._lineColor = Cyan;
    overlays._topMessagingBg = plate;
    overlays._topMessagingTf = Text(banner, {.size = {-2 * Margin, -4}, .style = Title, .fontSize = 28});
}

void AddToast(Object& screen, UiManagerOnCanvas& overlays) {
    // Small and just under the banner: it comes with every pickup, over the track ahead of the bike.
    constexpr Vec2 ToastSize{420, 52};
    Object& place = Lowered(screen, "ToastPlace", 62);
    // Takes its position from the overlays' _checkpointPositionEnd rather than from a number
    // written here. It is added before the toast, so it is drawn behind it.
    overlays._specialPickupImg = Picture(place, {.name = "Flash",
                                                 .anchor = Hanging,
                                                 .at = overlays._checkpointPositionEnd,
                                                 .size = {480, 110},
                                                 .sprite = "glow",
                                                 .color = Gold,
                                                 .scaling = Image::Scaling::Stretch})
                                     .Owner()
                                     .SetActive(false);
    overlays._checkPoint = Group(place, {.name = "Toast", .anchor = Hanging, .size = ToastSize}).SetActive(false);
    // Two halves of 210 make the shade. The left one goes from clear to 0.62 and the right one
    // back to clear, so they meet at equal strength and the strip has no hard ends.
    for (const bool right : {false, true}) {
        const Color shade = Night.WithAlpha(0.62f);
        Fade(*overlays._checkPoint, {.name = "Shade",
                                     .anchor = right ? RightEdge : LeftEdge,
                                     .size = {ToastSize.x / 2, 0},
                                     .from = right ? shade : shade.WithAlpha(0),
                                     .to = right ? shade.WithAlpha(0) : shade,
                                     .sideways = true});
    }
    overlays._checkPointTf =
        Text(*overlays._checkPoint, {.style = Title, .fontSize = 30, .color = White, .shadow = true});
    overlays._specialPickupAs = FlatSound(overlays, "Sounds/Pickup_gem");
}

void AddOutOfFuel(Object& screen, UiManagerOnCanvas& overlays) {
    // The label pulses to nearly nothing, so it gets a steady plate. Both stand high: the bike is still rolling.
    Object& warning = Panel(screen, {.name = "OutOfFuel",
                                     .anchor = Top,
                                     .at = {-188, -128},
                                     .size = {320, 144},
                                     .look = PanelLook::Glass,
                                     .accent = Red})
                          .SetActive(false);
    warning.Get<Plate>()->_from = Red.Shaded(0.6f).WithAlpha(0.9f);
    warning.Get<Plate>()->_to = Night.WithAlpha(0.9f);
    Label& text = warning.Add<Label>();
    text._style = Title;
    // Assigning the style replaces its size too, so the size has to follow.
    text._style.size = 30;
    overlays._outOfFuelTf = text;

    // The button belongs to the warning and hangs off its right edge. The warning spans -348 to
    // -28 from the screen's middle; a centre 204 past that edge lies at 176, and a width of 376
    // gives -12 to 364, so a gap of 16 stays between them.
    engine::Button& use = Button(warning,
                                 {.name = "Jerrycan",
                                  .anchor = Right.WithPivot(0.5f, 0.5f),
                                  .at = {204, 0},
                                  .size = {376, 80},
                                  .look = ButtonLook::Main,
                                  .icon = "fuel",
                                  .key = Key::Enter},
                                 Call(overlays, &UiManagerOnCanvas::PressJerrycanUse));
    use._icon->_color = White;
    // Hidden apart from the warning, which can then appear without the offer of a jerrycan.
    overlays._jerrycanHolder = use.Owner().SetActive(false);
    overlays._jerrycanMessageTf = use._caption;
    Object& stock = Panel(
        use.Owner(), {.name = "Stock", .anchor = Right, .at = {-Gap, 0}, .size = {48, 40}, .look = PanelLook::Glass});
    overlays._jerrycanAmountTf = Text(stock, {.style = Figure, .fontSize = 22});
    overlays._jerrycanUseAs = FlatSound(overlays, "Sounds/Pickup_fuel");
}

void AddRocketAlert(Object& screen, UiManagerOnCanvas& overlays) {
    // With the pivot on the right edge, a change of width or scale goes leftwards and keeps the
    // margin to the screen's side.
    Object& alert = Panel(screen, {.name = "RocketAlert",
                                   .anchor = TopRight.WithPivot(1, 0.5f),
                                   .at = {-Padding, -204},
                                   .size = {232, 80},
                                   .look = PanelLook::Glass,
                                   .accent = Red})
                        .SetActive(false);
    Plate& plate = *alert.Get<Plate>();
    plate._from = Red.Shaded(0.85f);
    plate._to = Red.Shaded(0.45f);
    overlays._dangerZoneRPGClip = alert;
    overlays._dangerZoneRPGCG = alert.Add<CanvasGroup>();
    Icon(alert, {.anchor = Left, .at = {Padding, 0}, .size = Vec2(52), .icon = "rocket"});
    // Caption and figure share a height of 80: the first takes 6 to 32 from the top, the second 30
    // to 78.
    overlays._dangerZoneRPGTf1 =
        Text(alert, {.anchor = TopRight, .at = {-Gap, -6}, .size = {152, 26}, .style = Heading, .fontSize = 20});
    overlays._dangerZoneRPGTf2 =
        Text(alert, {.anchor = BottomRight, .at = {-Gap, 2}, .size = {152, 48}, .style = Figure, .fontSize = 42});
}

Object& Flood(Object& screen, const char* name, Color color) {
    Object& flood =
        Fade(screen, {.name = name, .from = color.WithAlpha(0.7f), .to = color.Shaded(0.35f).WithAlpha(0.92f)}).Owner();
    // The pivot at the strip's bottom stands it on the flood's upper edge, so the swell rises
    // above the flat colour. Its alpha of 0.7 matches the fade's starting one.
    Picture(flood, {.name = "Swell",
                    .anchor = TopEdge.WithPivot(0.5f, 0),
                    .size = {0, 32},
                    .sprite = "swell",
                    .color = color.WithAlpha(0.7f),
                    .scaling = Image::Scaling::Stretch});
    for (int i = 0; i < 14; ++i) {
        // Steps of two irrational shares scatter the bubbles evenly.
        const Vec2 share = glm::fract(Vec2(0.618f, 0.414f) * static_cast<float>(i + 1));
        // The first bubble lands at (0.618, 0.414) and the second at (0.236, 0.828), since fract
        // drops the whole part. Sizes repeat in fours: 14, 23, 32, 41. Nothing is random, so the
        // pattern is the same in each flood.
        Icon(flood, {.name = "Bubble",
                     .anchor = Anchor::At(share.x, share.y),
                     .size = Vec2(14 + i % 4 * 9),
                     .icon = "ring",
                     .color = White.WithAlpha(0.3f)});
    }
    return flood.SetActive(false);
}

Object& Splash() {
    // Made without a parent, apart from the screens. Enabling the object plays its sound, so it is
    // switched off before the sound is added, or the splash could be heard while the scene is
    // built.
    Object& splash = Object::Create("Splash").SetActive(false);
    AddParticles(splash, {.look = ParticleLook::Puff,
                          .burst = 36,
                          .box = {1.6f, 0, 1},
                          .cone = 28,
                          .life = {0.7f, 1.2f},
                          .speed = {4, 9},
                          .gravity = 12,
                          .size = {0.3f, 0.7f},
                          .endSize = 2,
                          .color = Rgb(0xe8f6ff, 0.85f)});
    AddSound(splash, "Sounds/Splash", {.playOnEnable = true});
    return splash;
}

}  // namespace

void AddFloods(Object& screen, UiManagerOnCanvas& overlays) {
    overlays._liquidDeath_water = Flood(screen, "Water", Rgb(0x1f8fd0));
    overlays._liquidDeath_acide = Flood(screen, "Acid", Rgb(0x4c9a22));
    overlays._liquidDeath_lava = Flood(screen, "Lava", Rgb(0xff5a14));
    overlays._liquidDeath_concrete = Flood(screen, "Concrete", Rgb(0x9a9c98));
    overlays._bubbles = FlatSound(overlays, "Sounds/Water");
    overlays._splashFx = Splash();
}

// Later notices are drawn over earlier ones where they overlap. The parent the display passes in
// is the holder of the ride controls, not a whole screen.
void AddNotices(Object& screen, UiManagerOnCanvas& overlays) {
    AddToast(screen, overlays);
    AddBanner(screen, overlays);
    AddRocketAlert(screen, overlays);
    AddOutOfFuel(screen, overlays);
}

}  // namespace content::mission
