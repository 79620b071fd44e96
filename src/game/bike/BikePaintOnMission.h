#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace KQ {

/// The material slots of a vehicle that a paint replaces.
struct PaintSlots {
    struct Slot {
        engine::Ref<engine::MeshRenderer> renderer;
        size_t rank = 0;
    };

    /// After a body material's name, it names the material in that paint's second colour.
    static constexpr const char* TrimSuffix = "_trim";

    std::vector<Slot> _meshRenderersBody;
    std::vector<Slot> _meshRenderersTrim;
    std::vector<Slot> _meshRenderersWheel;
    std::vector<Slot> _meshRenderersBulle;  ///< glass

    /// The rank of the paint that the garage keeps for a bike.
    static int KeptPaint(const std::string& bikeId);
    static std::string PaintKey(const std::string& bikeId, int rank);

    /// `material` is a key of the paint table, such as "paint_bike_1_cross_0".
    void ChangeBikeColor(const std::string& material) const;
};

/// Dresses a vehicle in the paint kept for it in the garage.
class BikePaintOnMission : public engine::Component, public PaintSlots {
public:
    void SetupPaint();

private:
    void Start() override { SetupPaint(); }
};

}  // namespace KQ
