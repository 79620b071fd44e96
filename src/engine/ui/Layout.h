#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

/// Gives each active child a slot, in which the child is anchored as if that were its parent. Local positions are not
/// written: they stay offsets from the slot, free for animation.
/// In a row or a column a slot is as long as the child; children that stretch that way share what is left.
class Layout final : public Widget {
public:
    enum class Kind { Row, Column, Grid };

    Kind _kind = Kind::Row;
    Vec2 _spacing{0};
    Vec2 _padding{0};           ///< at the left and right, and at the top and bottom
    float _justify = 0;         ///< where the children gather: 0 at the left or top, 0.5 in the middle, 1 at the end
    bool _fitsContent = false;  ///< the object is as long as its children need, as the content of a ScrollView is
    Vec2 _cell{100};            ///< grid only
    int _rows = 0;              ///< grid only: 0 fills the width and grows down, more fills that many and grows right

    /// One for each active child, within `area`.
    std::vector<Box> Slots(const Box& area) const;
    Vec2 Fit(Vec2 size) override;

private:
    std::vector<Box> LineSlots(const Box& inner) const;
    std::vector<Box> GridSlots(const Box& inner) const;
    /// The axis along which the content grows.
    int Axis() const;
};

}  // namespace engine
