#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Rect.h"
#include "support/WorldTest.h"

namespace test {

/// An empty canvas, and buttons that write down what happens to them.
class CanvasFixture : public WorldTest {
protected:
    CanvasFixture() { screen.Add<engine::Canvas>(); }

    static engine::Object& Place(engine::Object& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                                 const engine::Anchor& anchor = engine::Anchor::At(0, 0)) {
        engine::Object& object = parent.CreateChild(name, engine::Vec3(at, 0));
        object.Add<engine::Rect>(anchor, size);
        return object;
    }

    /// 100 units square.
    engine::Button& AddButton(engine::Object& parent, const std::string& name, engine::Vec2 at,
                              engine::Key key = engine::Key::None) {
        auto& button = Place(parent, name, at, engine::Vec2(100)).Add<engine::Button>();
        button._key = key;
        button._onPress.Add([this, name] { _events += "+" + name; });
        button._onRelease.Add([this, name] { _events += "-" + name; });
        button._onClick.Add([this, name] { _events += "!" + name; });
        return button;
    }

    /// Runs a frame, and returns the presses (+), releases (-) and clicks (!) since the last call.
    std::string Events() {
        Tick();
        return std::exchange(_events, {});
    }

    engine::Object& screen = engine::Object::Create("Screen");

private:
    std::string _events;
};

}  // namespace test
