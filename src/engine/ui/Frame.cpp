/*
 * Works out where the objects below a canvas lie, by joining each one's anchors, size, rotation
 * and scale to the frame of its parent. FrameOf climbs from a single object to the outermost
 * canvas and builds the frames on the way back. PlaceTree goes down from a given frame and lists
 * the visible objects. Both use ChildFrame and the same slots of a Layout, so that they agree on
 * every place.
 */
#include "engine/ui/Frame.h"

#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

constexpr float Invisible = 0.004f;  ///< an alpha that rounds to nothing
constexpr Anchor Stretched{{0, 0}, {1, 1}, {0.5f, 0.5f}};

/// The rectangle about the pivot, and where the pivot is in the parent.
std::pair<Box, Vec2> Hang(Object& object, const Box& slot) {
    const Ref<Rect> rect = object.Get<Rect>();
    // Without a Rect an object fills its slot and turns about its middle.
    const Anchor& anchor = rect ? rect->_anchor : Stretched;
    const Vec2 size = SizeIn(object, slot.Size());
    // The box is relative to the pivot: 100 by 40 with a pivot of (0, 0.5) runs from (0, -20) to
    // (100, 20). The pivot lies at its own share of the way between the anchors.
    return {Box{-size * anchor.pivot, size * (1.f - anchor.pivot)},
            slot.At(glm::mix(anchor.min, anchor.max, anchor.pivot)) + Vec2(object.LocalPosition())};
}

void ApplyWidgets(Object& object, Frame& frame, Purpose purpose) {
    ForEachWidget(object, [&](Widget& widget) {
        widget.Affect(frame);
        // Left out for other purposes, so that the shrinking of a pressed control, for one, does
        // not alter the area they work with.
        if (purpose == Purpose::Painting) widget.Restyle(frame);
    });
}

Frame ChildFrame(Object& child, const Frame& parent, const Box& slot, Purpose purpose) {
    const auto [box, pivot] = Hang(child, slot);
    const glm::mat3 turn = glm::mat3_cast(child.LocalRotation());
    // Copied so that the child inherits the clip, the alpha and the pressed and dimmed looks.
    Frame frame = parent;
    frame.box = box;
    frame.origin = parent.ToCanvas(pivot);
    // Only x and y of the turned axes are kept, which flattens a rotation in space: 60 degrees
    // about y halves the width.
    frame.axes = parent.axes * glm::mat2(Vec2(turn[0]) * child.LocalScale().x, Vec2(turn[1]) * child.LocalScale().y);
    // Done before the widgets run, so that a clip set by one of them stays.
    if (child.Get<Canvas>()) frame.clip.reset();
    ApplyWidgets(child, frame, purpose);
    return frame;
}

std::vector<Box> SlotsOf(Object& parent, const Box& area) {
    const Ref<Layout> layout = parent.Get<Layout>();
    // An empty list means that there is no active layout, and each child gets the whole area.
    return layout && layout->IsEnabled() ? layout->Slots(area) : std::vector<Box>();
}

Box SlotOf(Object& child, Object& parent, const Box& area) {
    const std::vector<Box> slots = SlotsOf(parent, area);
    if (slots.empty() || !child.IsActiveSelf()) return area;
    size_t rank = 0;
    // Slots are counted over active children only: behind one active and one inactive sibling, the
    // child takes slot 1.
    for (size_t i = 0; &parent.Child(i) != &child; ++i) rank += parent.Child(i).IsActiveSelf();
    return slots[rank];
}

}  // namespace

Vec2 Frame::ToLocal(Vec2 onCanvas) const {
    // Axes that are scaled to nothing have no inverse, so the point is put far outside any
    // ordinary box.
    if (glm::determinant(axes) == 0) return Vec2(std::numeric_limits<float>::max());
    return glm::inverse(axes) * (onCanvas - origin);
}

Box Frame::Bounds() const {
    const Vec2 half = box.Size() / 2.f;
    const Vec2 centre = ToCanvas(box.Centre());
    // Half of 100 by 40 turned a quarter is |(0, 1)| * 50 + |(-1, 0)| * 20 = (20, 50), so the
    // bounds are 40 by 100.
    return Box{centre, centre}.Grown(glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y);
}

bool Frame::Contains(Vec2 onCanvas) const {
    return (!clip || clip->Contains(onCanvas)) && box.Contains(ToLocal(onCanvas));
}

float Frame::Magnification() const {
    return std::max(glm::length(axes[0]), glm::length(axes[1]));
}

Color Frame::Shade(Color color) const {
    Color shaded = color;
    if (pressed) {
        // Screening a colour with itself brightens it and keeps its hue.
        shaded = color * 2 - color * color;
    } else if (dimmed) {
        constexpr Color Darkest = Rgb(0x0c1624);
        constexpr Color Lightest = Rgb(0x62778f);
        shaded = Lerp(Darkest, Lightest, 0.3f * color.r + 0.6f * color.g + 0.1f * color.b);
    }
    // The formulas above also alter the alpha, so it is taken from the original colour.
    return shaded.WithAlpha(Clamp01(color.a * alpha));
}

Vec2 SizeIn(Object& object, Vec2 slot) {
    const Ref<Rect> rect = object.Get<Rect>();
    // In a slot 400 wide, anchors from 0 to 1 and a size of -20 give 380. Where the anchors
    // coincide, the size stands alone.
    Vec2 size = rect ? glm::max(slot * (rect->_anchor.max - rect->_anchor.min) + rect->_size, 0.f) : slot;
    ForEachWidget(object, [&size](Widget& widget) { size = widget.Fit(size); });
    return size;
}

Box BoxIn(Object& object, const Box& slot) {
    const auto [box, pivot] = Hang(object, slot);
    return {box.min + pivot, box.max + pivot};
}

Frame FrameOf(Object& object, Purpose purpose) {
    const Ref<Object> parent = object.Parent();
    // The climb ends at an object with no canvas above it, which gets the whole screen whatever
    // its own Rect says.
    if (parent && parent->GetInParents<Canvas>()) {
        const Frame above = FrameOf(*parent, purpose);
        return ChildFrame(object, above, SlotOf(object, *parent, above.box), purpose);
    }
    const Vec2 half = Canvas::Size() / 2.f;
    // Local (0, 0) is the middle of the screen, while canvas coordinates start at the bottom left
    // corner.
    Frame screen{.box = {-half, half}, .origin = half};
    ApplyWidgets(object, screen, purpose);
    return screen;
}

void PlaceTree(Object& object, const Frame& frame, Purpose purpose, std::vector<Placed>& placed) {
    // Leaves out everything below the object too.
    if (frame.alpha < Invisible) return;
    placed.push_back({&object, frame});

    const std::vector<Box> slots = SlotsOf(object, frame.box);
    for (size_t i = 0, rank = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (!child.IsActiveSelf()) continue;
        // The rank moves on before the test for a canvas, so a nested canvas uses up its slot
        // although it is not placed here.
        const Box& slot = slots.empty() ? frame.box : slots[rank++];
        if (!child.Get<Canvas>()) PlaceTree(child, ChildFrame(child, frame, slot, purpose), purpose, placed);
    }
}

}  // namespace engine
