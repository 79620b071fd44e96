/*
 * Packs small pictures into shared square pages, in rows, and gives each larger one a texture of
 * its own. A map from key to region remembers where each picture went, so callers try Find first
 * and Add what is missing. The bytes of pages and single textures are summed, and Tidy drops the
 * lot once they exceed the budget. Regions handed out by reference or pointer hold only until
 * then.
 */
#include "engine/ui/Atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int PageSide = 1024;
constexpr int LargestPacked = 200;  ///< pixels a side
constexpr int Gutter = 2;           ///< clear pixels, so that filtering does not pick up a neighbour
// A page takes 4 MiB, so 24 pages just fit.
constexpr size_t Budget = 96 << 20;
constexpr int WhiteSide = 4;  ///< pixels of the white square in the corner of each page

}  // namespace

size_t Atlas::KeyHash::operator()(const Key& key) const {
    return std::hash<const void*>()(key.source) ^ (size_t{key.item} * 2654435761u + key.size);
}

const Region* Atlas::Find(const Key& key) const {
    const auto found = _regions.find(key);
    return found == _regions.end() ? nullptr : &found->second;
}

const Region& Atlas::Add(const Key& key, Texture picture, Vec2 bearing) {
    if (std::max(picture.width, picture.height) > LargestPacked) return AddAlone(key, std::move(picture));
    Region region = Pack(picture);
    region.pixels = Vec2(picture.width, picture.height);
    region.bearing = bearing;
    return _regions[key] = std::move(region);
}

const Region& Atlas::AddAlone(const Key& key, Texture picture) {
    // Counted before the move below takes the pixels away.
    _bytes += picture.pixels.size();
    const Vec2 pixels(picture.width, picture.height);
    return _regions[key] = {.texture = std::make_shared<Texture>(std::move(picture)), .pixels = pixels};
}

Region Atlas::Pack(const Texture& picture) {
    // At x = 900 a picture 130 wide would end at 1032 with its gutter, beyond 1024, so it opens a
    // new row below the tallest picture of this one.
    if (_cursor.x + picture.width + Gutter > PageSide) {
        _cursor = {Gutter, _cursor.y + _rowHeight + Gutter};
        _rowHeight = 0;
    }
    // Checked after the row break, which may have moved the cursor too far down. A full page lives
    // on through the regions that share it.
    if (!_page || _cursor.y + picture.height + Gutter > PageSide) {
        _page = NewPage();
        _bytes += _page->pixels.size();
        _cursor = {WhiteSide + Gutter, Gutter};
        _rowHeight = 0;
    }
    // The rows written below take the new revision, which tells them apart from the rows that have
    // not changed.
    ++_page->revision;
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(picture.pixels.begin() + 4 * y * picture.width, 4 * picture.width,
                    _page->pixels.begin() + 4 * ((_cursor.y + y) * PageSide + _cursor.x));
        _page->rowRevisions[_cursor.y + y] = _page->revision;
    }

    const Vec2 corner(_cursor);
    _cursor.x += picture.width + Gutter;
    _rowHeight = std::max(_rowHeight, picture.height);
    return {_page, corner / float{PageSide}, (corner + Vec2(picture.width, picture.height)) / float{PageSide}};
}

std::shared_ptr<Texture> Atlas::NewPage() {
    // The last value is the middle of the white square, (2, 2) in pixels, where filtering meets
    // nothing but white.
    auto page = std::make_shared<Texture>(
        Texture{PageSide, PageSide, std::vector<std::uint8_t>(size_t{4} * PageSide * PageSide), 1,
                std::vector<unsigned>(PageSide), Vec2(WhiteSide) / 2.f / float{PageSide}});
    for (int y = 0; y < WhiteSide; ++y) {
        std::fill_n(page->pixels.begin() + size_t{4} * y * PageSide, 4 * WhiteSide, std::uint8_t{255});
        page->rowRevisions[y] = page->revision;
    }
    return page;
}

void Atlas::Tidy() {
    if (_bytes <= Budget) return;
    _regions.clear();
    // Without a page, Pack makes a new one and resets the cursor with it.
    _page.reset();
    _bytes = 0;
}

}  // namespace engine
