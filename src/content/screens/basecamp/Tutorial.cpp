/*
 * Builds the tutorial's layer: one tooltip and, for each lesson, a frame with an arrow around a
 * named control. AddTutorial makes the tooltip first, then looks up each lesson's target and
 * stores its frame, inactive, under the step's name for the tutorial to switch on. An active frame
 * follows its target every frame and moves the shared tooltip and fades the shared layer, so one
 * should be active at a time.
 */
#include <optional>

#include "content/screens/basecamp/Shell.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "game/basecamp/BasecampMissionsManager.h"
#include "game/basecamp/TutorialBasecamp.h"
#include "game/run/MissionBriefPanel.h"

namespace content::basecamp {

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 TooltipSize{384, 120};
constexpr float ArrowSide = 6 * Gap;
constexpr Vec2 Above{0, 1}, Below{0, -1}, ToTheRight{1, 0};

/// Under the rider's tiles, over the lockers: clear of the rider being dressed, the item's name and the bag's card.
constexpr Vec2 UnderTheTiles{Margin + TooltipSize.x / 2, 230};

struct Lesson {
    const char* step;
    const char* target;               ///< the name of an object on the screen
    Vec2 side;                        ///< of the target, where arrow and tooltip stand
    std::optional<Vec2> noteAt = {};  ///< the tooltip's middle from the bottom left, if not beside the arrow
};

// Targets are matched by exact object name, so renaming a control elsewhere means changing it
// here, or AddPointer fails.
constexpr Lesson Lessons[] = {
    {"tutorialBc_suit_gender", "Gender", ToTheRight, UnderTheTiles},
    {"tutorialBc_suit_skinColor", "SkinColor", ToTheRight, UnderTheTiles},
    {"tutorialBc_suit_backpack", "Backpack", ToTheRight, UnderTheTiles},
    {"tutorialBc_suit_helmet", "Helmet", ToTheRight, UnderTheTiles},
    {"tutorialBc_suit_suit", "SuitList", Above},
    {"tutorialBc_suit_mission", "Missions", Below},
    {"tutorialBc_weapon_chose", "WeaponList", Above},
    {"tutorialBc_weapon_upgrade", "WeaponParts", ToTheRight},
    {"tutorialBc_bike_choseBike", "BikeList", Above},
    {"tutorialBc_bike_color", "paint", ToTheRight},
    {"tutorialBc_bike_suspension", "SuspensionSetting", ToTheRight},
    {"tutorialBc_bike_upgrade", "BikeParts", ToTheRight},
    {"tutorialBc_bike_resources", "Resources", Below},
    {"tutorialBc_bike_play", "Go", Above},
    {"tutorialBc_mission_missionEntry", "1_0", ToTheRight},
};

/// Frames a control wherever the screen's shape puts it, and draws the arrow and the tooltip to its side. All three
/// fade while the control is not on the screen.
class Pointer : public Component {
public:
    Ref<Object> _target, _arrow, _tooltip;
    Ref<CanvasGroup> _layer;
    Vec2 _side{0};
    std::optional<Vec2> _noteAt;

private:
    void LateUpdate() override {
        // Fades instead of deactivating, because an inactive pointer could not notice its control
        // coming back.
        _layer->_alpha = _target->IsActiveInHierarchy() ? 1 : 0;
        if (_layer->_alpha == 0) return;
        // Cut to the canvas, so a control partly outside still gets a frame with visible edges.
        const Box box = ScreenBox(*_target).Grown(Vec2(Gap / 2)).Within({Vec2(0), Canvas::Size()});
        Owner().SetLocalPosition({box.Centre(), 0}).Get<Rect>()->_size = box.Size();

        // From the box's middle to the edge on the chosen side: {100, 0} for a box of 200 by 100
        // and ToTheRight.
        const Vec2 toEdge = _side * box.Size() / 2.f;
        // The absolute value keeps the swing between 0 and Gap, so the arrow moves away from the
        // frame and not into it.
        const float bob = Gap * std::abs(std::sin(4 * static_cast<float>(Time::Now())));
        _arrow->SetLocalPosition({toEdge + _side * (ArrowSide / 2 + bob), 0});
        // The arrow is a child of the frame and placed relative to it, but the tooltip belongs to
        // the layer and needs the box's centre added.
        const Vec2 beside = _noteAt.value_or(box.Centre() + toEdge + _side * (TooltipSize / 2.f + ArrowSide + Padding));
        const Vec2 inset = TooltipSize / 2.f + Gap;
        // Keeps the whole tooltip on the canvas with one Gap to spare, a fixed `_noteAt` included.
        // The canvas has to be larger than the tooltip plus two Gap for the limits to hold.
        _tooltip->SetLocalPosition({glm::clamp(beside, inset, Canvas::Size() - inset), 0});
    }
};

// Positions run from the bottom left corner to the object's middle, as LateUpdate computes them.
constexpr Anchor OnScreen = BottomLeft.WithPivot(0.5f, 0.5f);

void AddTooltip(Object& layer, KQ::TutorialBasecamp& tutorial) {
    constexpr float Portrait = TooltipSize.y - Padding;
    Object& tooltip = Group(layer, {.name = "Tooltip", .anchor = OnScreen, .size = TooltipSize}).SetActive(false);
    Object& panel = Panel(tooltip, {.anchor = Fill, .accent = Amber});
    Picture(panel, {.name = "Assistant",
                    .anchor = Left,
                    .at = {Gap, 0},
                    .size = {Portrait - Gap, Portrait},
                    .sprite = "Ui/Images/tutorial-illustration/SpyGirlAssistant",
                    .scaling = Image::Scaling::Cover});
    tutorial._tooltip = tooltip;
    tutorial._tooltipPanel = panel;
    // Starts half a Margin right of the portrait and ends half a Margin before the panel's edge.
    tutorial._tooltipTf =
        Text(panel, {.at = {Portrait / 2, 0}, .size = {-Portrait - Margin, -Padding}, .fontSize = 23});
}

Object& AddPointer(Object& layer, Object& screen, const Lesson& lesson, KQ::TutorialBasecamp& tutorial) {
    Plate& frame = Fade(
        layer, {.name = lesson.step, .anchor = OnScreen, .from = Amber.WithAlpha(0.04f), .to = Amber.WithAlpha(0.14f)});
    frame._corners = {14, 0, 14, 0};
    frame._lineColor = Amber;
    frame._lineWidth = 3;
    auto& pointer = frame.Owner().Add<Pointer>();
    // Inactive objects count too, as a target may be on a page that is hidden now.
    pointer._target = screen.Search([&](Object& object) { return object.Name() == lesson.target; }, Include::Inactive);
    if (!pointer._target) Fail("the tutorial points at \"{}\", which is not on the screen", lesson.target);
    pointer._side = lesson.side;
    pointer._noteAt = lesson.noteAt;
    pointer._tooltip = tutorial._tooltip;
    pointer._layer = layer.Get<CanvasGroup>();
    // The icon points left, which is right for a target on its left at 0 degrees. Above turns it
    // by 90 so that it points down, Below by -90 so that it points up.
    pointer._arrow =
        Icon(frame.Owner(), {.name = "Arrow", .size = Vec2(ArrowSide), .icon = "arrow-left", .color = Amber})
            .Owner()
            .SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(lesson.side.y, lesson.side.x))});
    return frame.Owner().SetActive(false);
}

}  // namespace

void AddTutorial(Object& screen, KQ::Basecamp& camp) {
    Object& layer = Group(screen, {.name = "Tutorial"});
    // Lets presses through to the controls being explained.
    layer.Add<CanvasGroup>()._blocksPointers = false;
    auto& tutorial = layer.Add<KQ::TutorialBasecamp>();
    camp._tutorial = tutorial;
    tutorial._story = camp._basecampMissionsManager->_missionBriefPanel->_popupMissionBrief;
    // Comes before the loop, since each pointer copies the tooltip from `tutorial`.
    AddTooltip(layer, tutorial);
    for (const Lesson& lesson : Lessons)
        tutorial._arrowTargets[lesson.step] = AddPointer(layer, screen, lesson, tutorial);
}

}  // namespace content::basecamp
