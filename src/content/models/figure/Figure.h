#pragma once

#include <string>

#include "content/models/figure/Tailor.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
}

/// Human figures: riders, soldiers, civilians.
namespace content {

inline constexpr int SkinColorCount = 4;

/// The skin materials, "Materials/CharacterGame_0" to "_3", and those of cloth and leather.
void RegisterFigureMaterials();

struct FigureLook {
    std::string name;  ///< figures of one name share their meshes
    Gender gender = Gender::Male;
    std::function<void(Tailor&)> dress;  ///< makes every part of the body; RiderSuits.cpp has examples
    int skinColor = 1;
};

/// Gives `object` a Skeleton with a body on it, standing on the object's origin and facing +z, and an Animator that
/// has no clips yet.
engine::Animator& AddFigure(engine::Object& object, const FigureLook& look);

/// Something worn or carried, as a new child of a bone. `build` draws it where it is on the figure at rest, in the
/// figure's materials; things of one name share their mesh.
engine::Object& AddAccessory(engine::Object& figure, engine::Bone bone, const std::string& name,
                             const std::function<void(engine::MeshBuilder&)>& build);

/// A new child of a hand, inside the fist: +x points on along the arm and +y out past the thumb, as a gun's do.
engine::Object& AddHandMount(engine::Object& figure, engine::Bone hand, std::string name);

/// Standing at ease: breathing, shifting the weight and glancing about.
engine::Posture StandingIdle(float seconds);

}  // namespace content
