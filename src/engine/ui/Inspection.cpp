/*
 * Reports what is shown, what can be pressed and what is faulty on the screen. Each query builds
 * its own Targeting, so it describes the moment of the call, and walks the objects placed or the
 * controls offered there. Text is checked on the layout that Label::LayOut returns for the frame's
 * size, the same one that Label::Paint draws.
 */
#include "engine/ui/Inspection.h"

#include <fmt/core.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Targeting.h"
#include "engine/ui/TextLayout.h"

namespace engine::Inspection {
namespace {

// Visits at most one T per object, in the order of Targeting::Shown, and passes over disabled
// ones.
template <class T, class Visit>
void ForEachShown(Visit&& visit) {
    const Targeting targeting;
    for (const Placed& placed : targeting.Shown()) {
        const Ref<T> widget = placed.object->Get<T>();
        if (widget && widget->IsEnabled()) visit(*widget, placed.frame);
    }
}

bool LeavesScreen(Label& label, const Frame& frame) {
    // What is masked is meant to be seen in part.
    if (frame.clip) return false;
    const Box screen{Vec2(0), Canvas::Size()};
    const Vec2 corner = label.Block(frame.box).At({0, 1});
    const auto& glyphs = label.LayOut(frame.box.Size()).glyphs;
    // A glyph counts as in view if two points of it are on the screen: its pen, and for a size of
    // 20 the point 8 to the right and 14 up. Both go through the frame, so turned and scaled
    // labels are covered.
    const auto inView = std::ranges::count_if(glyphs, [&](const TextLayout::Glyph& glyph) {
        const Vec2 pen = corner + glyph.pen;
        return screen.Contains(frame.ToCanvas(pen)) &&
               screen.Contains(frame.ToCanvas(pen + glyph.size * Vec2(0.4f, 0.7f)));
    });
    // So is what waits wholly outside, to slide in.
    return inView > 0 && inView < std::ssize(glyphs);
}

}  // namespace

std::optional<Vec2> PressPoint(Control& control) {
    return Targeting().PressPoint(control);
}

bool CanBeScrolledTo(Control& control) {
    const Ref<Object> parent = control.Owner().Parent();
    // The search starts at the parent, so a control on a scroll view's own object does not find
    // that view.
    const Ref<ScrollView> view = parent ? parent->GetInParents<ScrollView>() : nullptr;
    if (!view || !view->_content) return false;
    const Vec2 centre = ScreenBox(control.Owner()).Centre();
    const Box window = ScreenBox(view->Owner());
    // The index of the axis that the view does not scroll: 0, or x, for a vertical one.
    const int across = !view->_vertical;
    // Scrolling cannot help crosswise. In a vertical view whose window spans 0 to 100 in x, a
    // centre on the content but below the window qualifies at x = 50 and not at x = 150.
    return !window.Contains(centre) && ScreenBox(*view->_content).Contains(centre) &&
           centre[across] > window.min[across] && centre[across] < window.max[across];
}

std::vector<Ref<Control>> ReachableControls() {
    const Targeting targeting;
    std::vector<Ref<Control>> controls = targeting.Offered();
    std::erase_if(controls, [&](const Ref<Control>& control) { return !targeting.PressPoint(*control); });
    return controls;
}

std::vector<Ref<Control>> OfferedControls() {
    return Targeting().Offered();
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    ForEachShown<Label>([&texts](Label& label, const Frame&) {
        if (!label._text.empty()) texts.push_back(label._text);
    });
    return texts;
}

std::vector<std::string> ClippedLabels() {
    std::vector<std::string> faults;
    ForEachShown<Label>([&faults](Label& label, const Frame& frame) {
        // An omitted label is not painted, so its overflow is no fault.
        if (label.Omitted(frame.box.Size())) return;
        if (label.LayOut(frame.box.Size()).overflows || LeavesScreen(label, frame)) {
            faults.push_back(fmt::format("{}: {}", label.Owner().Path(), label._text));
        }
    });
    return faults;
}

std::vector<std::string> MissingGlyphs() {
    std::vector<std::string> faults;
    ForEachShown<Label>([&faults](Label& label, const Frame& frame) {
        for (const TextLayout::Glyph& glyph : label.LayOut(frame.box.Size()).glyphs) {
            // A glyph is either an inline sprite or a character, and each is looked up in its own
            // place. Each occurrence is reported, so a missing é used twice gives two lines with
            // U+00E9.
            if (glyph.sprite ? HasSprite(glyph.sprite) : glyph.font->Has(glyph.character)) continue;
            const std::string what = glyph.sprite ? glyph.sprite : fmt::format("U+{:04X}", unsigned{glyph.character});
            faults.push_back(fmt::format("{}: {}", label.Owner().Path(), what));
        }
    });
    ForEachShown<Image>([&faults](Image& image, const Frame&) {
        // As in Image::Paint, a set texture takes the place of the sprite's name, and an empty
        // name needs no lookup.
        if (image._texture || image._sprite.empty() || HasSprite(image._sprite)) return;
        faults.push_back(fmt::format("{}: {}", image.Owner().Path(), image._sprite));
    });
    return faults;
}

// Tests everything against one Targeting; CanBeScrolledTo is asked only about controls without a
// press point.
std::vector<std::string> UnreachableButtons() {
    const Targeting targeting;
    std::vector<std::string> faults;
    for (const Ref<Control>& control : targeting.Offered()) {
        // A scroll view is dragged by whatever lies on it.
        if (control->Owner().Get<ScrollView>() || targeting.PressPoint(*control) || CanBeScrolledTo(*control)) continue;
        faults.push_back(control->Owner().Path());
    }
    return faults;
}

}  // namespace engine::Inspection
