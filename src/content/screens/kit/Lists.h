#pragma once

#include "content/screens/kit/Pieces.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

/// Holders that arrange their active children; see engine::Layout.
namespace content {

struct ListOptions {
    std::string name = "List";
    engine::Anchor anchor = Fill;
    engine::Vec2 at{0};
    engine::Vec2 size{0};  ///< 0 along the list, where that does not stretch: as long as the children need
    float spacing = theme::Gap;
    engine::Vec2 padding{0};
    float justify = 0;       ///< 0 gathers the children at the left or top, 0.5 in the middle, 1 at the end
    engine::Vec2 cell{160};  ///< grids only
    int rows = 0;            ///< grids only: 0 grows down, more grows to the right
};

engine::Object& Row(engine::Object& parent, const ListOptions& options = {});
engine::Object& Column(engine::Object& parent, const ListOptions& options = {});
engine::Object& Grid(engine::Object& parent, const ListOptions& options = {});

// The same inside a scroll view. Each returns the content, which takes the items; its parent is the view.
engine::Object& ScrollRow(engine::Object& parent, const ListOptions& options = {});
engine::Object& ScrollColumn(engine::Object& parent, const ListOptions& options = {});
engine::Object& ScrollGrid(engine::Object& parent, const ListOptions& options = {});

/// A scroll view whose content is `length` long and is arranged by hand. The content's pivot is its left or top edge.
engine::Object& ScrollArea(engine::Object& parent, const GroupOptions& options, float length, bool vertical = false);

}  // namespace content
