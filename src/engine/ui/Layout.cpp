/*
 * Divides a box into one slot for each active child, in child order, along a line or in a grid.
 * Padding comes off first, then the axis of growth decides how the offsets run. Slots are worked
 * out afresh at each call, and Fit measures the content from those same slots.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Frame.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

std::vector<Object*> ActiveChildren(const Object& parent) {
    std::vector<Object*> children;
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i).IsActiveSelf()) children.push_back(&parent.Child(i));
    }
    return children;
}

bool Stretches(const Object& object, int axis) {
    // Without a Rect an object fills its parent, so it counts as stretching both ways.
    const Ref<Rect> rect = object.Get<Rect>();
    return !rect || rect->_anchor.min[axis] != rect->_anchor.max[axis];
}

/// A box placed as one reads: `offset` runs right and down from the top left corner of `area`.
Box FromTopLeft(const Box& area, Vec2 offset, Vec2 size) {
    const Vec2 min(area.min.x + offset.x, area.max.y - offset.y - size.y);
    return {min, min + size};
}

}  // namespace

int Layout::Axis() const {
    return _kind == Kind::Row || (_kind == Kind::Grid && _rows > 0) ? 0 : 1;
}

std::vector<Box> Layout::Slots(const Box& area) const {
    const Box inner = area.Grown(-_padding);
    return _kind == Kind::Grid ? GridSlots(inner) : LineSlots(inner);
}

std::vector<Box> Layout::LineSlots(const Box& inner) const {
    const int axis = Axis();
    std::vector<std::optional<float>> lengths;
    // One spacing is added up front because each child takes its length plus a spacing, though n
    // children have n - 1 gaps. With 300 units, a spacing of 10 and children of 100 and 50, 310 -
    // 110 - 60 leaves 140.
    float spare = inner.Size()[axis] + _spacing[axis];
    for (Object* child : ActiveChildren(Owner())) {
        lengths.emplace_back();
        if (!Stretches(*child, axis)) lengths.back() = SizeIn(*child, inner.Size())[axis];
        spare -= lengths.back().value_or(0) + _spacing[axis];
    }
    const auto flexible = static_cast<float>(std::ranges::count(lengths, std::optional<float>()));

    std::vector<Box> slots;
    Vec2 offset(0);
    if (flexible == 0) offset[axis] = spare * _justify;
    for (const std::optional<float>& length : lengths) {
        Vec2 size = inner.Size();
        // Where the fixed children already overfill the area, spare is negative and the stretching
        // ones get length 0.
        size[axis] = length ? *length : std::max(spare, 0.f) / flexible;
        slots.push_back(FromTopLeft(inner, offset, size));
        offset[axis] += size[axis] + _spacing[axis];
    }
    return slots;
}

std::vector<Box> Layout::GridSlots(const Box& inner) const {
    const int axis = Axis();
    const int across = 1 - axis;
    const Vec2 pitch = _cell + _spacing;
    // A width of 320 with cells of 100 and a spacing of 10 holds 330 / 110 = 3 a line.
    const int perLine = _rows > 0 ? _rows : std::max(1, static_cast<int>((inner.Size().x + _spacing.x) / pitch.x));
    const float spare = inner.Size()[across] + _spacing[across] - static_cast<float>(perLine) * pitch[across];

    std::vector<Box> slots;
    for (int i = 0, count = static_cast<int>(ActiveChildren(Owner()).size()); i < count; ++i) {
        const int line = i / perLine;
        Vec2 offset;
        offset[axis] = static_cast<float>(line) * pitch[axis];
        offset[across] = static_cast<float>(i % perLine) * pitch[across] + spare * _justify;
        slots.push_back(FromTopLeft(inner, offset, _cell));
    }
    return slots;
}

Vec2 Layout::Fit(Vec2 size) {
    if (!_fitsContent) return size;
    const int axis = Axis();
    const std::vector<Box> slots = Slots({Vec2(0), size});
    size[axis] = 2 * _padding[axis];
    if (!slots.empty()) {
        // With y up, the first slot of a column is the highest. Taking a difference cancels any
        // shift that _justify gave.
        size[axis] += axis == 0 ? slots.back().max.x - slots.front().min.x : slots.front().max.y - slots.back().min.y;
    }
    return size;
}

}  // namespace engine
