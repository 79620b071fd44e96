/*
 * Builds rows, columns and grids, either plain or inside a scroll view. Both kinds end in Arrange,
 * which sets up a Layout on the holder: the placed object itself, or the content that ScrollArea
 * returns.
 */
#include "content/screens/kit/Lists.h"

namespace content {

using namespace engine;

namespace {

// The answer also serves as an axis index in Arrange: 0 is x and 1 is y.
bool GrowsDown(Layout::Kind kind, const ListOptions& options) {
    return kind == Layout::Kind::Column || (kind == Layout::Kind::Grid && options.rows == 0);
}

Object& Arrange(Object& holder, Layout::Kind kind, const ListOptions& options) {
    Layout& layout = holder.Add<Layout>();
    layout._kind = kind;
    layout._spacing = Vec2(options.spacing);
    layout._padding = options.padding;
    layout._justify = options.justify;
    layout._cell = options.cell;
    layout._rows = options.rows;
    const Rect& rect = *holder.Get<Rect>();
    const int axis = GrowsDown(kind, options);
    // Fits the children only where nothing else sets the length. A column with the default Fill
    // anchor spans 0 to 1 in y and keeps its parent's height; one on TopEdge with height 0 grows.
    layout._fitsContent = rect._size[axis] == 0 && rect._anchor.min[axis] == rect._anchor.max[axis];
    return holder;
}

Object& ScrollList(Object& parent, Layout::Kind kind, const ListOptions& options) {
    const GroupOptions view{options.name, options.anchor, options.at, options.size};
    // The caller's size goes to the view. The content gets length 0, which makes Arrange fit it to
    // the items.
    return Arrange(ScrollArea(parent, view, 0, GrowsDown(kind, options)), kind, options);
}

}  // namespace

Object& Row(Object& parent, const ListOptions& options) {
    return Arrange(Place(parent, options), Layout::Kind::Row, options);
}

Object& Column(Object& parent, const ListOptions& options) {
    return Arrange(Place(parent, options), Layout::Kind::Column, options);
}

Object& Grid(Object& parent, const ListOptions& options) {
    return Arrange(Place(parent, options), Layout::Kind::Grid, options);
}

Object& ScrollRow(Object& parent, const ListOptions& options) {
    return ScrollList(parent, Layout::Kind::Row, options);
}

Object& ScrollColumn(Object& parent, const ListOptions& options) {
    return ScrollList(parent, Layout::Kind::Column, options);
}

Object& ScrollGrid(Object& parent, const ListOptions& options) {
    return ScrollList(parent, Layout::Kind::Grid, options);
}

Object& ScrollArea(Object& parent, const GroupOptions& options, float length, bool vertical) {
    ScrollView& view = Group(parent, options).Add<ScrollView>();
    view._vertical = vertical;
    view._barColor = theme::Cyan.WithAlpha(0.7f);
    // Pinned by its pivot to the edge where the list begins, so added length goes down or to the
    // right.
    view._content = Group(
        view.Owner(), {.name = "Content", .anchor = vertical ? TopEdge : LeftEdge, .size = view.Direction() * length});
    return *view._content;
}

}  // namespace content
