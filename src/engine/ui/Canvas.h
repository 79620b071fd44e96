#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Box.h"

namespace engine {

/// The root of a tree of widgets on the screen. It is 720 units high and as wide as the screen's shape makes it:
/// 1280 at 16:9, 960 at 4:3. A narrower screen, a window dragged tall, keeps the width of 4:3 and is taller, so that
/// whatever fits 4:3 fits every shape. Parents are painted before their children, and siblings in order.
/// Below another canvas it keeps its place, but is painted in its own order and escapes any clipping.
class Canvas final : public Component {
public:
    static constexpr float Height = 720;      ///< at 4:3 or wider
    static constexpr float LeastWidth = 960;  ///< at 4:3 or narrower

    int _order = 0;  ///< higher is painted later; equals go by age

    explicit Canvas(int order = 0) : _order(order) {}

    /// Of the screen, in canvas units.
    static Vec2 Size();
    static float PixelsPerUnit();

private:
    void Awake() override;
};

/// The root of a tree of widgets that stands in the world, readable from -z. It takes no pointers.
class WorldCanvas : public Component {
public:
    Vec2 _size{200, 100};  ///< canvas units, centred on the object
    float _metresPerUnit = 0.01f;
    bool _facesCamera = false;

private:
    void Awake() override;
};

/// Where an object below a Canvas is on the screen, in canvas units from the bottom left corner.
Box ScreenBox(Object& object);

}  // namespace engine
