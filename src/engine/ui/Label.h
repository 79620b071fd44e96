#pragma once

#include <memory>
#include <string>

#include "engine/ui/TextStyle.h"
#include "engine/ui/Widget.h"

namespace engine {

struct TextLayout;

/// UTF-8 text in the markup of RichText.h. Colour tags replace the label's colour but keep its alpha.
class Label : public Graphic {
public:
    std::string _text;
    TextStyle _style;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    bool _wraps = true;
    float _smallestScale = 0.55f;  ///< text that is too big shrinks, down to this share of its size
    bool _fitsWidth = false;       ///< the object is as wide as the text, which then never wraps
    bool _fitsHeight = false;      ///< the object is as high as the text, which then never shrinks for height
    Color _shadow = Transparent;
    /// For a courtesy text, such as a title that a marked tab repeats: one that would not fit is left out, not clipped.
    bool _omitsWhenTooLong = false;

    Label();
    ~Label() override;

    /// The text as it is set in a rectangle of `size`; kept until something changes.
    const TextLayout& LayOut(Vec2 size);
    /// The band of `box` that the lines take up.
    Box Block(const Box& box);
    /// Whether the text is left out of a rectangle of `size` (see `_omitsWhenTooLong`).
    bool Omitted(Vec2 size);

    Vec2 Fit(Vec2 size) override;
    void Paint(Brush& brush, const Frame& frame) override;

private:
    struct Cache;
    std::unique_ptr<Cache> _cache;
};

}  // namespace engine
