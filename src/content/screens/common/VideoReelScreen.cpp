/*
 * Plays a short animated film while a rewarded video runs: a bike rides up a ramp, flips over a
 * gap and lands. BuildReel puts the VideoReel and the Projector on the same object, then draws the
 * blueprint, the trail, the captions and the progress bar. On each LateUpdate the Projector turns
 * the reel's remaining seconds into one position x, and everything that moves follows from it.
 * PathHeight serves both the drawing and the bike, so the ride fits the ramps.
 */
#include <cmath>

#include "content/screens/common/ServiceScreens.h"
#include "content/screens/kit/Kit.h"
#include "engine/anim/Ease.h"
#include "engine/scene/Templates.h"
#include "platform/services/RewardedVideo.h"

namespace content {

using namespace engine;
using namespace theme;
using platform::VideoReel;

namespace {

// The film is a jump drawn as a blueprint, in canvas units from the middle of its frame.
constexpr Vec2 FrameSize{880, 440};
constexpr float GroundY = -150;
constexpr float RunUpX = 400;  ///< where the ride starts and ends, either side of the middle
constexpr float RampX = 300;   ///< the ramps' feet
constexpr float LipX = 200;    ///< and their lips
constexpr float RampSlope = 0.7f;
constexpr float BikeSide = 104;

/// The height of the wheels' path: flat, up the ramp, a parabola over the gap, and the same in reverse.
float PathHeight(float x) {
    // Zero before the foot and constant from the lip inwards: at x = 250 it is 50 * 0.7 = 35, and
    // anywhere between the lips 70.
    const float onRamp = std::clamp(RampX - std::abs(x), 0.f, RampX - LipX) * RampSlope;
    // Zero at both lips, so the path has no jump there, and highest in the middle: 200 * 0.7 =
    // 140. At x = 0 the wheels are thus at -150 + 70 + 140 = 60.
    const float inAir = std::max(0.f, LipX * LipX - x * x) * RampSlope / LipX;
    return GroundY + onRamp + inAir;
}

/// Degrees: along the ground, and one flip backwards in the air.
float Pitch(float x) {
    constexpr float HalfWheelbase = 30;
    // Measured between two points 60 apart, as wheels would touch them, so the bike tilts
    // gradually at the foot of a ramp instead of snapping to its slope.
    const float slope = (PathHeight(x + HalfWheelbase) - PathHeight(x - HalfWheelbase)) / (2 * HalfWheelbase);
    // The flip runs from x = -170 to x = 170, where the argument goes from 0 to 1, so it starts
    // and ends 30 units inside the lips. Afterwards it stays at 360, which looks the same as 0.
    return glm::degrees(std::atan(slope)) + 360 * Eased(Ease::InOutSine, Clamp01(0.5f + x / (1.7f * LipX)));
}

/// Moves everything by the reel's own clock, which runs even while the game is paused.
class Projector : public Component {
public:
    Ref<Object> _bike, _firstCaption, _secondCaption;
    std::vector<Ref<Object>> _trail;
    Ref<Image> _progress;
    Ref<Label> _countdown;

private:
    void LateUpdate() override {
        // Needs a VideoReel on the same object, and does not check for one.
        const float left = Owner().Get<VideoReel>()->SecondsLeft();
        const float played = 1 - left / VideoReel::Length;
        // Linear in time: the ride takes exactly the length of the reel, from -400 to 400.
        const float x = glm::mix(-RunUpX, RunUpX, played);
        _bike->SetLocalPosition({x, PathHeight(x), 0}).SetLocalEulerAngles({0, 0, Pitch(x)});
        // A dot appears once the bike's middle is half a bike past it: the one at x = -200 when
        // the bike reaches -148. This works because dots and bike are placed from the same middle
        // of the film.
        for (const Ref<Object>& dot : _trail) dot->SetActive(dot->LocalPosition().x < x - BikeSide / 2);
        // The captions share one place, so exactly one of them is active. The change comes at x =
        // -400 + 800 * 0.55 = 40, just after the top of the jump.
        _firstCaption->SetActive(played < 0.55f);
        _secondCaption->SetActive(played >= 0.55f);
        _progress->_fillAmount = played;
        // Rounded up, so 4.2 seconds read as 5 and the 0 appears only when no time is left.
        _countdown->_text = std::to_string(static_cast<int>(std::ceil(left)));
    }
};

// A line is a flat picture as long as the distance, placed at the midpoint and turned about it.
// From (-300, -150) to (-200, -80) it is about 122 long and turned by 35 degrees.
void Line(Object& film, Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    Picture(film, {.name = "Line",
                   .anchor = Centre,
                   .at = (from + to) / 2.f,
                   .size = {glm::length(along), width},
                   .color = color})
        .Owner()
        .SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(along.y, along.x))});
}

void DrawBlueprint(Object& film) {
    constexpr float Square = 40;
    const Vec2 half = FrameSize / 2.f;
    const Color faint = Cyan.WithAlpha(0.08f);
    // Starts at 1 and stops short of the far side, so no line falls on the frame's border: 21
    // columns, from x = -400 to 400.
    for (int column = 1; column * Square - half.x < half.x; ++column) {
        const float x = column * Square - half.x;
        Line(film, {x, -half.y}, {x, half.y}, 1, faint);
    }
    for (int row = 1; row * Square - half.y < half.y; ++row) {
        const float y = row * Square - half.y;
        Line(film, {-half.x, y}, {half.x, y}, 1, faint);
    }
    // Draws either half as a mirror image: the ground, the ramp up to the lip, and the wall down
    // from the lip to the frame's lower edge. PathHeight is the same for x and -x, so one lip
    // height does for both.
    for (const float side : {-1.f, 1.f}) {
        const Vec2 lip(side * LipX, PathHeight(LipX));
        Line(film, {side * half.x, GroundY}, {lip.x, GroundY}, 4, Cyan);
        Line(film, {side * RampX, GroundY}, lip, 4, Cyan);
        Line(film, lip, {lip.x, -half.y}, 4, Cyan);
    }
    for (const float x : {-110.f, 0.f, 110.f})
        Icon(film, {.at = {x, GroundY - 28}, .size = Vec2(44), .icon = "warning", .color = Red});
}

void AddFilm(Object& screen, Projector& projector) {
    Object& film = Panel(screen, {.name = "Film", .at = {0, 2 * Gap}, .size = FrameSize});
    DrawBlueprint(film);
    // 21 dots, 20 apart, from lip to lip, each a little above the path of the wheels.
    for (int dot = 0; dot * 20.f <= 2 * LipX; ++dot) {
        const float x = dot * 20.f - LipX;
        projector._trail.emplace_back(
            Icon(film, {.at = {x, PathHeight(x) + 20}, .size = Vec2(7), .icon = "disc", .color = Amber}).Owner());
    }
    // Comes after the trail, so the bike is drawn over its dots. The group's origin is where the
    // wheels touch the path; the icon is raised by about 30 so that it stands on that point, and
    // the pitch turns it about there.
    projector._bike = Group(film, {.name = "Bike", .anchor = Centre});
    Icon(*projector._bike, {.at = {0, BikeSide * 0.29f}, .size = Vec2(BikeSide), .icon = "bike"});

    const auto caption = [&screen](const char* key) -> Object& {
        return Text(screen, {.anchor = Bottom,
                             .at = {0, 9 * Gap},
                             .size = {FrameSize.x, 56},
                             .textKey = key,
                             .style = Title,
                             .color = Amber})
            .Owner();
    };
    projector._firstCaption = caption("ui_reel_flip");
    projector._secondCaption = caption("ui_reel_lean");
}

void BuildReel(Object& root) {
    root.Add<Canvas>(ListOrder);
    // Belongs on the root together with the Projector, which looks for it on its own object.
    const Ref<VideoReel> reel = root.Add<VideoReel>();
    Projector& projector = root.Add<Projector>();
    Object& screen = Backdrop(root, "Reel", 1);

    Object& header =
        Group(screen, {.name = "Header", .anchor = Top, .at = {0, -5 * Gap}, .size = {FrameSize.x, TouchSize}});
    Icon(header, {.anchor = Left, .size = Vec2(48), .icon = "video"});
    Text(header, {.anchor = Left,
                  .at = {TouchSize, 0},
                  .size = {640, 48},
                  .textKey = "ui_reel",
                  .style = Heading,
                  .align = Align::Left});
    projector._countdown = Text(header, {.name = "Countdown",
                                         .anchor = Right,
                                         .at = {-TouchSize - Padding, 0},
                                         .size = Vec2(TouchSize),
                                         .style = Figure,
                                         .fontSize = 40,
                                         .color = Cyan});
    Button(header, {.name = "CloseVideo", .anchor = Right, .icon = "close", .key = Key::Escape},
           [reel] { reel->Close(); });

    AddFilm(screen, projector);
    // Starts empty; LateUpdate sets the fill from then on.
    projector._progress =
        Bar(screen, {.anchor = Bottom, .at = {0, 5 * Gap}, .size = {FrameSize.x, 12}, .value = 0, .segments = 5});
}

}  // namespace

void RegisterVideoReel() {
    RegisterTemplate(platform::LocalRewardedVideo::ScreenTemplate, BuildReel);
}

}  // namespace content
