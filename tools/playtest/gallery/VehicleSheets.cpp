/*
 * Lists the bikes of the game's catalogue for five contact sheets. Vehicle wraps a bike in a
 * builder that dresses a still model and then lets an optional finish change it, using the look
 * that the dressing returned. The sheets differ in their shot and their finish: a rider in the
 * seat, a black outline, a paint or a wreck. EveryVehicle covers the whole catalogue, while the
 * paint sheet takes one bike from each category.
 */
#include "content/models/RiderSuits.h"
#include "content/models/vehicles/VehicleModel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/bike/CharacterIk.h"
#include "game/catalogue/GameDatas.h"
#include "playtest/gallery/Sheets.h"

namespace playtest {
using namespace engine;
namespace {

// The narrow field of view flattens the perspective, which suits a side view.
constexpr ModelShot SideOn{.yaw = 0, .pitch = 3, .fieldOfView = 12};
constexpr ModelShot ThreeQuarter{.yaw = -42, .pitch = 14};

using Finish = std::function<void(Object&, const content::VehicleLook&)>;

Exhibit Vehicle(const std::string& id, const ModelShot& shot, const Finish& finish = {}) {
    const auto build = [=](Object& holder) {
        const content::VehicleLook look = content::DressStillVehicle(id, holder);
        // The finish may be left out, and calling an empty std::function would throw.
        if (finish) finish(holder, look);
    };
    return {id, build, shot};
}

std::vector<Exhibit> EveryVehicle(const ModelShot& shot, const Finish& finish = {}) {
    std::vector<Exhibit> exhibits;
    for (const auto& [id, bike] : KQ::GameDatas::Instance().GetBikeList())
        exhibits.push_back(Vehicle(id, shot, finish));
    return exhibits;
}

std::vector<std::string> FirstOfEachCategory() {
    std::vector<std::string> ids;
    std::string category;
    for (const auto& [id, bike] : KQ::GameDatas::Instance().GetBikeList()) {
        // The category is the end of the id from its last underscore, and each id must have one.
        // The exchange returns the category before, so an id is taken when the two differ: endings
        // _a, _a, _b give the first and the third. Bikes of one category must therefore stand
        // together in the list.
        if (std::exchange(category, id.substr(id.rfind('_'))) != category) ids.push_back(id);
    }
    return ids;
}

void SeatRider(Object& vehicle, const content::VehicleLook& look) {
    const Vec3 otherSide(1, 1, -1);
    const std::string suit = std::string(content::RiderSuits().front().id) + "_m";
    Object& rider = Instantiate("Riders/" + suit, {vehicle, look.seat, Euler(0, 90, 0)});
    // Hands and feet are tied to points on the vehicle; the right ones mirror the left ones in z.
    rider.Get<KQ::CharacterIk>()->SetupIkPoints(
        vehicle.CreateChild("LeftGrip", look.grip), vehicle.CreateChild("RightGrip", look.grip * otherSide),
        vehicle.CreateChild("LeftPeg", look.peg), vehicle.CreateChild("RightPeg", look.peg * otherSide));
}

void Blacken(Object&, const content::VehicleLook& look) {
    const MaterialPtr ink = MakeMaterial({.color = Black, .shading = Shading::Unlit});
    // Unlit black in each material slot leaves only the silhouette to judge.
    for (const auto& slot : look.paintSlots._meshRenderersBody) std::ranges::fill(slot.renderer->_materials, ink);
}

void Scatter(Object& vehicle, const content::VehicleLook& look) {
    // The body is hidden first, or it would stand among its own pieces.
    for (const auto& slot : look.paintSlots._meshRenderersBody) slot.renderer->Owner().SetActive(false);
    // Places are stretched by 1.8 to pull the pieces apart: one at 0.5 goes to 0.9.
    for (const auto& piece : look.wreck) piece.dress(vehicle.CreateChild("Piece", piece.place * 1.8f));
}

}  // namespace

std::vector<Exhibit> VehicleSideExhibits() {
    return EveryVehicle(SideOn);
}

std::vector<Exhibit> VehicleQuarterExhibits() {
    return EveryVehicle(ThreeQuarter);
}

std::vector<Exhibit> VehicleOutlineExhibits() {
    return EveryVehicle(SideOn, Blacken);
}

std::vector<Exhibit> VehicleRiderExhibits() {
    std::vector<Exhibit> exhibits = EveryVehicle({.yaw = 20, .pitch = 10}, SeatRider);
    for (Exhibit& exhibit : exhibits) {
        // The act does nothing but must be set, because a model without one is not woken.
        exhibit.act = [](Object&) {};  // the rider takes hold once awake
        exhibit.seconds = 0.2f;
    }
    return exhibits;
}

/// A row for each category: its paints, then its wreck.
std::vector<Exhibit> VehiclePaintExhibits() {
    std::vector<Exhibit> exhibits;
    for (const std::string& id : FirstOfEachCategory()) {
        for (int rank = 0; rank < KQ::GameDatas::PaintsPerBike; ++rank) {
            // The paint's name is made of the bike's id and its rank, and ranks start at 0.
            const std::string paint = fmt::format("paint_{}_{}", id, rank);
            exhibits.push_back(
                Vehicle(id, {}, [=](Object&, const auto& look) { look.paintSlots.ChangeBikeColor(paint); }));
        }
        exhibits.push_back(Vehicle(id, {}, Scatter));
    }
    return exhibits;
}

}  // namespace playtest
