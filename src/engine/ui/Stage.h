#pragma once

#include <vector>

#include "engine/render/Painter.h"
#include "engine/scene/RefList.h"
#include "engine/scene/System.h"
#include "engine/ui/Frame.h"

namespace engine {

class Canvas;
class TargetIndicator;
class WorldCanvas;

/// Knows every canvas and indicator, and hands them to the renderer.
class Stage : public System, public Painter {
public:
    RefList<Canvas> canvases;
    RefList<WorldCanvas> worldCanvases;
    RefList<TargetIndicator> indicators;

    /// Everything shown on the screen, in painting order. Valid until game code runs.
    std::vector<Placed> PlaceScreen(Purpose purpose);

    void PaintInWorld(DrawList& list, const View& view) override;
    void PaintScreen(DrawList& list) override;
};

}  // namespace engine
