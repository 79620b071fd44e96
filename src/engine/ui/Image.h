#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Which way an image grows as its fill amount rises.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A picture, or a plain rectangle, multiplied by its colour.
class Image : public Graphic {
public:
    /// A path of Resources<const Texture> or, failing that, the name of a drawing in assets/ui ("play" for play.svg).
    /// It is not looked up until it is drawn. Empty paints a plain rectangle.
    std::string _sprite;
    TexturePtr _texture;  ///< used in place of `_sprite` when set

    enum class Scaling { Stretch, Contain, Cover };
    Scaling _scaling = Scaling::Contain;
    float _border = 0;  ///< above 0, nine-slice: so many of the sprite's own units at each edge keep their size

    float _fillAmount = 1;                                ///< the share shown, 0..1
    FillDirection _fillDirection = FillDirection::Right;  ///< the round ones start at twelve o'clock

    void Paint(Brush& brush, const Frame& frame) override;

private:
    int SettledWidth(int wanted);

    int _rasterWidth = 0;  ///< pixels
    int _lastWanted = 0;
};

/// Whether `sprite` names something that an Image can show.
bool HasSprite(const std::string& sprite);

}  // namespace engine
