/*
 * Dresses the catalogue's vehicles, paints and weapons through the content code and checks the
 * resulting look objects. The vehicle and weapon tests loop over the catalogue, so a new entry is
 * covered without a change here, and SCOPED_TRACE puts its id into failure messages. Both count
 * geometry through one helper. The paint test instead keeps a single vehicle and repaints it in
 * turn.
 */
#include "content/models/vehicles/Chassis.h"
#include "content/models/vehicles/VehicleModel.h"
#include "content/models/weapons/WeaponModel.h"
#include "engine/render/MeshRenderer.h"
#include "support/GameTest.h"

namespace content {
namespace {
using namespace engine;

class Roster : public test::GameTest {};

// Three corners make one triangle, so slots of 300 and 60 corners give 360 / 3 = 120. The renderer
// must already have a mesh.
size_t Triangles(const MeshRenderer& renderer) {
    size_t corners = 0;
    for (const auto& slot : renderer.GetMesh()->slots) corners += slot.size();
    return corners / 3;
}

TEST_F(Roster, EveryVehicleIsDressedWithinItsBudgetAndOnlyWheeledOnesHaveWheels) {
    for (const auto& [id, bike] : Catalogue().GetBikeList()) {
        SCOPED_TRACE(id);
        Object& vehicle = Object::Create(id);
        const VehicleLook look = DressStillVehicle(id, vehicle);

        size_t triangles = 0;
        for (const auto& slot : look.paintSlots._meshRenderersBody) triangles += Triangles(*slot.renderer);
        EXPECT_GT(triangles, 1000u);
        EXPECT_LT(triangles, 5000u);
        EXPECT_GE(look.wreck.size(), 5u);

        const auto wheel = vehicle.FindChild("RearWheel")->GetInChildren<MeshRenderer>();
        // Entry 1 of the texture list for paint 0 tells whether the vehicle has tyres, and that
        // must agree with finding a mesh under RearWheel. The ASSERT ends the whole test on a
        // mismatch, so later vehicles are then not examined.
        const bool hasTyres = !Catalogue().GetupBikeTextureConverter("paint_" + id + "_0")[1].empty();
        ASSERT_EQ(bool(wheel), hasTyres);
        if (!wheel) continue;
        EXPECT_NEAR(wheel->GetMesh()->bounds.max.y, chassis::WheelRadius, 0.015f);
    }
}

TEST_F(Roster, EveryPaintGivesAVehicleAndItsWreckBothColours) {
    const VehicleLook look = DressStillVehicle("bike_17_speed", Object::Create("Stand"));
    const auto& body = look.paintSlots._meshRenderersBody.front();
    const auto& trim = look.paintSlots._meshRenderersTrim.front();
    for (const auto& [key, names] : Catalogue().GetPaintList()) {
        SCOPED_TRACE(key);
        // The same renderers are repainted on each pass, so a colour left over from the previous
        // paint would show up as a mismatch.
        look.paintSlots.ChangeBikeColor(key);
        const auto& [main, second] = Catalogue().GetPaintColors(key);
        EXPECT_NEAR(body.renderer->GetMaterial(body.rank)->color.r, main.r, 0.08f);
        EXPECT_NEAR(trim.renderer->GetMaterial(trim.rank)->color.g, second.g, 0.08f);
    }
    Object& piece = Object::Create("Piece");
    // Dressed after the last repaint, so the piece has to match the materials the body wears at
    // that moment.
    look.wreck.front().dress(piece);
    EXPECT_EQ(piece.Get<MeshRenderer>()->_materials, body.renderer->_materials);
}

TEST_F(Roster, EveryWeaponShowsItsFivePartsAndFiresFromItsFrontEnd) {
    for (const auto& [id, weapon] : Catalogue().GetWeaponList()) {
        SCOPED_TRACE(id);
        const WeaponLook look = DressWeapon(id, Object::Create(id));
        size_t triangles = 0;
        for (const char* name : {"wu_frame", "wu_scope", "wu_bulletType", "wu_mag", "wu_mecanism"}) {
            const MeshRenderer& part = *look.parts.at(name);
            EXPECT_EQ(part.GetMesh()->slots.size(), 1u) << name;  // the hologram view replaces only the first material
            triangles += Triangles(part);
        }
        EXPECT_LT(triangles, 2000u);
        EXPECT_NEAR(look.muzzle.x, look.bounds.max.x, 0.02f);
    }
}

TEST_F(Roster, AnUnknownIdIsRefused) {
    EXPECT_ANY_THROW(DressStillVehicle("bike_35_hoverbike", Object::Create("Stand")));
    EXPECT_ANY_THROW(DressWeapon("weapon_bow_1", Object::Create("Bench")));
}

}  // namespace
}  // namespace content
