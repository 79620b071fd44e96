/*
 * Finds SVG drawings by name, keeps their text, and rasterises them at the widths asked for. Find
 * loads a drawing once, and its constructor reads the size and the soft mark from the text. At
 * then looks for the raster in the Atlas and makes it only if it is missing. Soft drawings get a
 * texture of their own, the others go through the usual packing.
 */
#include "engine/ui/Drawing.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/scene/AssetFiles.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int WidestRaster = 4096;
/// A full-screen gradient would take some 70 ms to rasterise at the width of the screen; at this, a few.
constexpr int WidestSoftRaster = 128;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Texture Premultiplied(const SDL_Surface& rgba) {
    Texture picture{rgba.w, rgba.h, std::vector<std::uint8_t>(size_t{4} * rgba.w * rgba.h)};
    std::uint8_t* to = picture.pixels.data();
    for (int y = 0; y < rgba.h; ++y) {
        // Rows are found by the pitch, since a surface may pad them.
        const auto* from = static_cast<const std::uint8_t*>(rgba.pixels) + y * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x, from += 4, to += 4) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return picture;
}

}  // namespace

const Drawing* Drawing::Find(const std::string& name) {
    // Held by pointer so that a drawing never moves: callers keep its address, and the Atlas uses
    // it as a key.
    static std::unordered_map<std::string, std::unique_ptr<Drawing>> known;
    if (const auto found = known.find(name); found != known.end()) return found->second.get();

    // The game's resource paths call the folder of the drawings by this name.
    constexpr std::string_view Folder = "Ui/Images/";
    // Both "Ui/Images/Sword" and "Sword" lead to ui/Sword.svg.
    const std::string asset = "ui/" + name.substr(name.starts_with(Folder) ? Folder.size() : 0) + ".svg";
    std::unique_ptr<Drawing> drawing;
    if (std::filesystem::exists(AssetPath(asset))) drawing = std::make_unique<Drawing>(name, ReadAsset(asset));
    // A missing file is remembered as null, so the disk is asked only once for each name.
    return (known[name] = std::move(drawing)).get();
}

Drawing::Drawing(std::string name, std::string svg) : _name(std::move(name)), _svg(std::move(svg)) {
    constexpr std::string_view ViewBox = "viewBox=\"0 0 ";
    if (const size_t at = _svg.find(ViewBox); at != std::string::npos) {
        std::istringstream(_svg.substr(at + ViewBox.size())) >> _size.x >> _size.y;
    }
    if (_size.x <= 0 || _size.y <= 0) Fail("ui/{}.svg needs a viewBox=\"0 0 width height\"", _name);
    // Only the root tag is searched, so the same attribute on an inner element does not count.
    const size_t root = _svg.find('>', _svg.find("<svg"));
    _soft = _svg.substr(0, root).find("data-soft=\"true\"") != std::string::npos;
}

const Region& Drawing::At(int width) const {
    // Clamped before the key is made, so that a soft drawing asked for at 1280 and at 1920 shares
    // one raster of 128.
    width = std::clamp(width, 1, _soft ? WidestSoftRaster : WidestRaster);
    Atlas& atlas = GetSystem<Atlas>();
    const Atlas::Key key{this, 0, static_cast<std::uint32_t>(width)};
    if (const Region* known = atlas.Find(key)) return *known;
    return _soft ? atlas.AddAlone(key, Rasterise(width)) : atlas.Add(key, Rasterise(width));
}

Texture Drawing::Rasterise(int width) const {
    SDL_RWops* source = SDL_RWFromConstMem(_svg.data(), static_cast<int>(_svg.size()));
    // The height of 0 lets it follow from the width. The source reads straight from _svg and stays
    // ours to close.
    const Surface surface(IMG_LoadSizedSVG_RW(source, width, 0), &SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface) Fail("cannot draw ui/{}.svg: {}", _name, IMG_GetError());
    return Premultiplied(*surface);
}

}  // namespace engine
