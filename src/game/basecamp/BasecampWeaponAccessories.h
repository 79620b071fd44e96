#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace KQ {

class RotationObject;

/// A weapon on the armory's bench, which can turn into a hologram of itself.
class BasecampWeaponAccessories : public engine::Component {
public:
    using Renderers = std::vector<engine::Ref<engine::MeshRenderer>>;

    engine::Ref<RotationObject> _rotationObjectScript;
    std::map<std::string, Renderers> _redParts;   ///< by upgrade part: what that part is
    std::map<std::string, Renderers> _blueParts;  ///< and all the rest
    Renderers _originalMeshRenderers;

    /// `part` matters only when showing.
    void ShowVirtualParts(bool show, const std::string& part = {});
    void AccelEffect();

private:
    void Awake() override;

    std::vector<engine::MaterialPtr> _originalMaterials;
};

}  // namespace KQ
