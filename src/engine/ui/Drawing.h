#pragma once

#include <string>

#include "engine/ui/Atlas.h"

namespace engine {

/// An SVG file of assets/ui. One whose root says `data-soft="true"`, such as a gradient, has no detail that a small
/// raster would lose: it is rasterised small however large it is shown, and stretched. Rasterising a path costs about
/// the width that it spans on each row, so a drawing as large as the screen keeps its smooth fills in a soft drawing
/// beneath it, and its lines in paths that each span little.
class Drawing {
public:
    /// Read once and kept. Null if there is no such file; one without a viewBox throws.
    static const Drawing* Find(const std::string& name);

    Drawing(std::string name, std::string svg);

    /// In the drawing's own units.
    Vec2 Size() const { return _size; }
    /// Rasterised `width` pixels wide, in its own proportions.
    const Region& At(int width) const;

private:
    Texture Rasterise(int width) const;

    std::string _name;
    std::string _svg;
    Vec2 _size{0};
    bool _soft = false;
};

}  // namespace engine
