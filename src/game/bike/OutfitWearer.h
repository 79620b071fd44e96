#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace KQ {

std::string SkinMaterialPath(int skinColor);

/// A figure that shows the player's choice of helmet, backpack and skin colour: the rider, and the basecamp's
/// mannequin.
class OutfitWearer : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> _helmets;              ///< by helmet state
    std::vector<engine::Ref<engine::Object>> _backpacks;            ///< by backpack state
    std::vector<engine::Ref<engine::MeshRenderer>> _meshRenderers;  ///< their first material is the skin

    // Each shows what the player has chosen.
    void CheckBackpack();
    void CheckHelmet();
    void CheckSkinColor();

    void ShowBackpack(int state);
    void ShowHelmet(int state);
    void ShowSkinColor(int skinColor);
};

}  // namespace KQ
