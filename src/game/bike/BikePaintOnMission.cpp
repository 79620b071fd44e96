/*
 * Dresses a vehicle by turning its id and kept paint rank into a key of the paint table. The row
 * found there names the body, tyre and glass materials, which are loaded and put into the listed
 * renderer slots.
 */
#include "game/bike/BikePaintOnMission.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"

namespace KQ {
using namespace engine;

namespace {

void Apply(const std::string& name, const std::vector<PaintSlots::Slot>& slots) {
    // A paint without a material for these slots leaves them as they are.
    if (name.empty()) return;
    for (const PaintSlots::Slot& slot : slots) {
        slot.renderer->SetMaterial(slot.rank, Resources<Material>::Load("Bikes/Paints/" + name));
    }
}

}  // namespace

int PaintSlots::KeptPaint(const std::string& bikeId) {
    // Falls back to rank 0 when loading yields no value.
    return SaveAndLoad::Instance().LoadInRange("Material_rank_" + bikeId, 0, GameDatas::PaintsPerBike - 1).value_or(0);
}

std::string PaintSlots::PaintKey(const std::string& bikeId, int rank) {
    // Bike "bike_1_cross" with rank 0 gives "paint_bike_1_cross_0".
    return fmt::format("paint_{}_{}", bikeId, rank);
}

void PaintSlots::ChangeBikeColor(const std::string& material) const {
    const auto& [body, tyre, glass] = GameDatas::Instance().GetupBikeTextureConverter(material);
    Apply(body, _meshRenderersBody);
    Apply(body + TrimSuffix, _meshRenderersTrim);
    Apply(tyre, _meshRenderersWheel);
    Apply(glass, _meshRenderersBulle);
}

void BikePaintOnMission::SetupPaint() {
    const std::string& bikeId = GameSession::Instance().GetCurrentBikeId();
    ChangeBikeColor(PaintKey(bikeId, KeptPaint(bikeId)));
}

}  // namespace KQ
