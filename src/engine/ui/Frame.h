#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Where an object of a canvas has come to lie, and what it inherits from those above it.
struct Frame {
    Box box;            ///< about the object's pivot
    glm::mat2 axes{1};  ///< with `origin`, from there to the canvas
    Vec2 origin{0};
    std::optional<Box> clip;  ///< on the canvas
    float alpha = 1;
    bool pressed = false;
    bool dimmed = false;
    bool interactable = true;
    bool takesPointers = true;

    Vec2 ToCanvas(Vec2 local) const { return origin + axes * local; }
    /// Far outside any box if the object is scaled to nothing.
    Vec2 ToLocal(Vec2 onCanvas) const;
    /// The upright bounds on the canvas, whatever the clip.
    Box Bounds() const;
    void ClipToBounds() { clip = clip ? clip->Within(Bounds()) : Bounds(); }
    bool Contains(Vec2 onCanvas) const;
    /// The larger of the two scales.
    float Magnification() const;
    /// `color` as it comes out here.
    Color Shade(Color color) const;
};

/// Whether widgets may restyle a frame.
enum class Purpose { Painting, Pointing };

struct Placed {
    Object* object;
    Frame frame;
};

/// The size and the rectangle of `object` when it is anchored in a slot, before it is turned or scaled.
Vec2 SizeIn(Object& object, Vec2 slot);
Box BoxIn(Object& object, const Box& slot);

/// Of an object below a Canvas, active or not.
Frame FrameOf(Object& object, Purpose purpose = Purpose::Pointing);

/// Appends `object` and whatever is shown below it in painting order, leaving out nested canvases.
void PlaceTree(Object& object, const Frame& frame, Purpose purpose, std::vector<Placed>& placed);

template <class Visit>
void ForEachWidget(Object& object, Visit&& visit) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* widget = dynamic_cast<Widget*>(&object.ComponentAt(i));
        if (widget && widget->IsEnabled()) visit(*widget);
    }
}

}  // namespace engine
