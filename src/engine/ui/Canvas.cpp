/*
 * Derives the canvas size from the shape of the screen, and enters both kinds of canvas in the
 * lists of the Stage when they awake.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Stage.h"

namespace engine {

Vec2 Canvas::Size() {
    const float aspect = Screen::Aspect();
    // A square screen would be only 720 wide, so it gets 960 by 960.
    return Height * aspect >= LeastWidth ? Vec2{Height * aspect, Height} : Vec2{LeastWidth, LeastWidth / aspect};
}

float Canvas::PixelsPerUnit() {
    return static_cast<float>(Screen::Size().y) / Size().y;
}

void Canvas::Awake() {
    GetSystem<Stage>().canvases.Add(*this);
}

void WorldCanvas::Awake() {
    GetSystem<Stage>().worldCanvases.Add(*this);
}

Box ScreenBox(Object& object) {
    return FrameOf(object).Bounds();
}

}  // namespace engine
