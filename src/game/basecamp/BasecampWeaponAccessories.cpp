/*
 * Swaps the material in slot 0 of a weapon's renderers for red and blue holograms, and puts back
 * the materials that Awake recorded.
 */
#include "game/basecamp/BasecampWeaponAccessories.h"

#include "engine/scene/Resources.h"
#include "game/decor/RotationObject.h"

namespace KQ {
using namespace engine;

namespace {

void ChangeMaterial(const BasecampWeaponAccessories::Renderers& renderers, const std::string& name) {
    for (const auto& renderer : renderers) renderer->SetMaterial(0, Resources<Material>::Load("Materials/" + name));
}

}  // namespace

// Entry i belongs to renderer i, so _originalMeshRenderers must keep its order and length from
// here on.
void BasecampWeaponAccessories::Awake() {
    for (const auto& renderer : _originalMeshRenderers) _originalMaterials.push_back(renderer->GetMaterial());
}

void BasecampWeaponAccessories::ShowVirtualParts(bool show, const std::string& part) {
    if (show) {
        // `at` throws for a part without an entry in the map.
        ChangeMaterial(_redParts.at(part), "HologramRed");
        ChangeMaterial(_blueParts.at(part), "HologramBlue");
        return;
    }
    for (size_t i = 0; i < _originalMaterials.size(); ++i)
        _originalMeshRenderers[i]->SetMaterial(0, _originalMaterials[i]);
}

void BasecampWeaponAccessories::AccelEffect() {
    _rotationObjectScript->AccelEffect();
}

}  // namespace KQ
