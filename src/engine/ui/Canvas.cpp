#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Stage.h"

namespace engine {

Vec2 Canvas::Size() {
    return {Height * Screen::Aspect(), Height};
}

float Canvas::PixelsPerUnit() {
    return static_cast<float>(Screen::Size().y) / Height;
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
