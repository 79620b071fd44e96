/*
 * Draws a vehicle from its catalogue id, turns the drawing into meshes and hangs them on the parts
 * that the caller supplies. DressVehicle gets the meshes through a shared resource keyed by the
 * id, then makes each vehicle its own renderers, paint slots and wreck list. The drawing is used
 * twice: joined into five moving parts, and cut into scorched fragments for the wreck.
 */
#include "content/models/vehicles/VehicleModel.h"

#include "content/models/vehicles/Paints.h"
#include "content/models/vehicles/categories/Categories.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

namespace content {
using namespace engine;
using namespace vehicle;
namespace {

constexpr AmbientShade Shade{.strength = 0.5f, .reach = 0.25f};
constexpr Color Scorched = Rgb(0x8c8580);

/// All that the vehicles of one id share.
struct Meshes {
    struct Fragment {
        MeshPtr mesh;  ///< centred
        Vec3 place;
    };

    MeshPtr frame, fork, swingArm, frontWheel, rearWheel;
    std::vector<Fragment> wreck;
    VehicleLook look;
};

// Searches the categories in turn, and each call builds its list anew. The match is returned as a
// copy because the list dies with the loop. An id found nowhere ends in Fail.
Design DesignOf(const std::string& bikeId) {
    for (const auto category : {CrossBikes, SuperMotards, Enduros, ElectricBikes, TrialBikes, Roadsters, SpeedBikes,
                                Quads, JetSkis, Snowmobiles, HoverBikes}) {
        for (const Design& design : category()) {
            if (design.id == bikeId) return design;
        }
    }
    Fail("the vehicle \"{}\" has no model: add it to its category", bikeId);
}

/// Null for a part that the vehicle lacks.
MeshPtr BuildPart(MeshBuilder part, Vec3 origin = Vec3(0)) {
    // The test also does the move, so it has to come before the build. The builder is a copy,
    // which leaves the caller's drawing where it was.
    return part.All().Move(-origin).GetBounds().IsEmpty() ? nullptr : part.BuildShaded(Shade);
}

void AddFragment(Meshes& meshes, MeshBuilder part, Vec3 origin = Vec3(0)) {
    Piece& piece = part.All();
    const Bounds bounds = piece.GetBounds();
    if (bounds.IsEmpty()) return;
    // The fragment is centred so that it can tumble about its own middle; `place` keeps the way
    // back to vehicle space.
    piece.Move(-bounds.Center()).Gradient(Scorched.Shaded(0.5f), Scorched);
    meshes.wreck.push_back({part.Build(), origin + bounds.Center()});
}

std::shared_ptr<const Meshes> BuildMeshes(const std::string& bikeId) {
    Draft draft;
    DesignOf(bikeId).draw(draft);

    auto meshes = std::make_shared<Meshes>();
    MeshBuilder frame;
    for (const MeshBuilder* assembly :
         {&draft.chassis, &draft.motor, &draft.body, &draft.cockpit, &draft.tail, &draft.exhaust}) {
        frame.Add(*assembly);
        AddFragment(*meshes, *assembly);
    }
    // Fork and swing arm are drawn in vehicle space and need no origin here. Wheels are drawn
    // around their own axle, so the axle is added.
    AddFragment(*meshes, draft.fork);
    AddFragment(*meshes, draft.swingArm);
    AddFragment(*meshes, draft.frontWheel, chassis::FrontAxle);
    AddFragment(*meshes, draft.rearWheel, chassis::RearAxle);

    meshes->frame = BuildPart(frame);
    // The fork's object stands at the front axle, so a point drawn at (0.8, 0.36, 0) has to become
    // the mesh's origin. The swing arm is shifted to its pivot for the same reason.
    meshes->fork = BuildPart(draft.fork, chassis::FrontAxle);
    meshes->swingArm = BuildPart(draft.swingArm, chassis::SwingPivot);
    meshes->frontWheel = BuildPart(draft.frontWheel);
    meshes->rearWheel = BuildPart(draft.rearWheel);
    meshes->look = draft.look;
    return meshes;
}

void Dress(Object& part, const MeshPtr& mesh, const std::vector<MaterialPtr>& materials, KQ::PaintSlots& slots) {
    Object& model = part.CreateChild("Model");
    if (!mesh) return;
    MeshRenderer& renderer = AddMesh(model, mesh, materials);
    // One renderer goes into four lists, each with the material slot that the list repaints.
    slots._meshRenderersBody.push_back({renderer, BodySlot});
    slots._meshRenderersTrim.push_back({renderer, TrimSlot});
    slots._meshRenderersWheel.push_back({renderer, TyreSlot});
    slots._meshRenderersBulle.push_back({renderer, GlassSlot});
}

}  // namespace

VehicleLook DressVehicle(const std::string& bikeId, const VehicleParts& parts) {
    const std::vector<MaterialPtr> materials = FirstPaint(bikeId);
    const auto meshes = Resources<const Meshes>::Share(bikeId, [bikeId] { return BuildMeshes(bikeId); });

    // A copy, because the shared meshes are const and the slots and wreck below belong to this
    // vehicle alone.
    VehicleLook look = meshes->look;
    // The frame goes first: the wreck takes its paint from the first body renderer.
    Dress(parts.frame, meshes->frame, materials, look.paintSlots);
    Dress(parts.fork, meshes->fork, materials, look.paintSlots);
    Dress(parts.swingArm, meshes->swingArm, materials, look.paintSlots);
    Dress(parts.frontWheel, meshes->frontWheel, materials, look.paintSlots);
    Dress(parts.rearWheel, meshes->rearWheel, materials, look.paintSlots);

    // A wreck wears whichever paint the frame has when it breaks.
    const Ref<MeshRenderer> frame = look.paintSlots._meshRenderersBody.front().renderer;
    for (const Meshes::Fragment& fragment : meshes->wreck) {
        // Captures copies, so the function stays valid after this call returns. The frame's
        // materials are read only when it runs; the first paint stands in if the frame's renderer
        // is gone.
        const auto dress = [=](Object& piece) { AddMesh(piece, fragment.mesh, frame ? frame->_materials : materials); };
        look.wreck.push_back({dress, fragment.place, fragment.mesh->bounds.Size()});
    }
    return look;
}

VehicleLook DressStillVehicle(const std::string& bikeId, Object& holder) {
    return DressVehicle(bikeId, {holder.CreateChild("Frame"), holder.CreateChild("Fork", chassis::FrontAxle),
                                 holder.CreateChild("SwingArm", chassis::SwingPivot),
                                 holder.CreateChild("FrontWheel", chassis::FrontAxle),
                                 holder.CreateChild("RearWheel", chassis::RearAxle)});
}

}  // namespace content
