/*
 * Builds the props and particle effects that surround an item on its station, and stores them in
 * the fields of the screen managers. FurnishStation gives an item screen its stand, file and
 * effects, while FurnishTurntable adds what belongs to the garage alone. The meshes pass through
 * AddProp, which turns them into child objects, so they move with their station. Apart from hiding
 * the file at the start, nothing here switches a prop or plays an effect; that is left to whoever
 * reads those fields.
 */
#include "content/hangar/Stands.h"
#include "content/screens/kit/Theme.h"
#include "content/templates/Effects.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/basecamp/BasecampBikesManager.h"

namespace content {
using namespace engine;
using namespace theme;

namespace {

// Switches off the shadow for every prop made here, and returns the object so that a caller can go
// on to place or hide it.
Object& AddProp(Object& parent, std::string name, const MeshBuilder& mesh, const Material& material = {}) {
    Object& prop = parent.CreateChild(std::move(name));
    AddMesh(prop, mesh.Build(), {MakeMaterial(material)})._castsShadow = false;
    return prop;
}

// The outline is drawn about its own origin, from -0.33 to 0.35, so `height` is where the middle
// of the file goes: at 0.55 its lower edge hangs at 0.22. It starts hidden.
Object& AddTopSecretFile(Object& station, float height) {
    MeshBuilder mesh;
    mesh.Extrude(
        {.outline = {{-0.25f, -0.33f}, {0.25f, -0.33f}, {0.25f, 0.3f}, {0.02f, 0.3f}, {-0.02f, 0.35f}, {-0.25f, 0.35f}},
         .depth = 0.03f,
         .material = Rgb(0xd8b46a)});
    // Slightly deeper than the folder's 0.03, so that the red band does not share a plane with its
    // faces.
    mesh.Box({.size = {0.38f, 0.1f, 0.034f}, .turn = {0, 0, 18}, .material = Red});
    return AddProp(station, "TopSecretFile", mesh).SetLocalPosition({0, height, 0}).SetActive(false);
}

// One dash covers 54 degrees, from 3 to 57. Six of them, 60 degrees apart, close the circle with
// gaps of 6 degrees.
Object& AddCircle(Object& turntable, std::string name, Color color) {
    MeshBuilder mesh;
    mesh.Torus({.axis = AxisY,
                .radius = 1.5f,
                .thickness = 0.035f,
                .width = 0.012f,
                .arc = {3, 57},
                .material = {color, 0, 1},
                .sides = 8,
                .tubeSides = 4})
        .RepeatAround(6, AxisY);
    return AddProp(turntable, std::move(name), mesh);
}

/// A case of light round a vehicle that is not the player's yet.
Object& AddContainer(Object& turntable) {
    // Half the width, the full height and half the depth: the case measures 2.6 by 1.42 by 1.32.
    constexpr Vec3 Corner{1.3f, 1.42f, 0.66f};
    constexpr float Arm = 0.3f;
    const Surface line{Red, 0, 1};
    MeshBuilder mesh;
    for (const float y : {0.02f, Corner.y}) {
        const Vec3 at{Corner.x, y, Corner.z};
        // The upright arm points into the case: up from the lower corner at 0.02, down from the
        // upper one at 1.42.
        for (const Vec3 way : {-AxisX, -AxisZ, y < 1 ? AxisY : -AxisY}) {
            mesh.Beam({.from = at, .to = at + way * Arm, .size = {0.014f, 0.014f}, .material = line});
        }
    }
    // Only the corner at +x and +z is modelled; the two mirrors carry it to the other three.
    mesh.All().MirrorX().MirrorZ();
    Object& container = AddProp(turntable, "Container", mesh);

    // A mesh of its own, because the panes need another material than the lines: unlit and
    // additive. Dropping the faces whose normal points up or down leaves the four sides, and
    // two-sided faces let the far panes show through the near ones.
    MeshBuilder panes;
    panes.Box({.at = {0, Corner.y / 2, 0}, .size = Corner * Vec3(2, 1, 2), .material = Red.WithAlpha(0.12f)})
        .Remove([](Vec3, Vec3 normal) { return std::abs(normal.y) > 0.5f; })
        .Gradient(White, White.WithAlpha(0.1f))
        .TwoSided();
    // A child of the container, so that switching the container takes the panes along.
    AddProp(container, "Panes", panes, {.shading = Shading::Unlit, .blend = Blend::Additive});
    return container;
}

}  // namespace

void FurnishStation(KQ::ItemScreen& manager, Object& station, float itemHeight) {
    const Vec3 middle{0, itemHeight, 0};
    manager._stand = station.CreateChild("Stand");
    manager._topSecretFile = AddTopSecretFile(station, itemHeight);
    // Starts at 0.4 of the item's height: 0.22 for an item at 0.55, and the surface itself for one
    // at 0.
    manager._upgradeParticle = AddEffect(station, "Upgraded", middle * 0.4f,
                                         {.look = ParticleLook::Spark,
                                          .glow = 1,
                                          .rate = 110,
                                          .duration = 0.6f,
                                          .box = {1.2f, 0.4f, 0.7f},
                                          .cone = 0,
                                          .life = {0.4f, 0.8f},
                                          .speed = {1, 2.2f},
                                          .size = {0.012f, 0.025f},
                                          .stretch = 0.1f,
                                          .color = Cyan,
                                          .color2 = Green});
    manager._unlockParticle = AddEffect(station, "Unlocked", middle,
                                        {.look = ParticleLook::Chip,
                                         .glow = 0.4f,
                                         .burst = 120,
                                         .cone = 70,
                                         .life = {1.2f, 2},
                                         .speed = {1.5f, 4},
                                         .gravity = 3,
                                         .drag = 1.5f,
                                         .size = {0.025f, 0.05f},
                                         .color = Gold,
                                         .color2 = Cyan});
}

// The green circle is appended, which keeps what the owned list already holds, whereas the list
// for vehicles not owned is replaced as a whole. Anything else meant for that second list has to
// be added after this call.
void FurnishTurntable(KQ::BasecampBikesManager& garage, Object& turntable) {
    garage._shownIfOwned.push_back(AddCircle(turntable, "GreenCircle", Green));
    garage._shownIfNotOwned = {AddCircle(turntable, "RedCircle", Red), AddContainer(turntable)};
    // Spawns in a flat box just above the turntable, 0.2 seconds after the effect is played.
    garage._bikeExplosionParticle = AddEffect(turntable, "Arrived", {0, 0.1f, 0},
                                              {.burst = 18,
                                               .delay = 0.2f,
                                               .box = {2, 0, 0.5f},
                                               .cone = 90,
                                               .life = {0.5f, 0.9f},
                                               .speed = {0.6f, 1.6f},
                                               .drag = 2,
                                               .size = {0.3f, 0.5f},
                                               .endSize = 2,
                                               .color = Ink.WithAlpha(0.16f)});
    garage._upgradeExplosionParticle = AddEffect(turntable, "Welded", {0, 0.65f, -0.2f},
                                                 {.look = ParticleLook::Spark,
                                                  .glow = 1,
                                                  .burst = 70,
                                                  .cone = 180,
                                                  .life = {0.3f, 0.7f},
                                                  .speed = {1.5f, 4},
                                                  .gravity = 6,
                                                  .size = {0.01f, 0.02f},
                                                  .color = Amber,
                                                  .color2 = White});
    // No colour is given here, unlike in the other effects.
    garage._paintSpray = AddEffect(turntable, "Spray", {0, 0.8f, 0},
                                   {.glow = 0.2f,
                                    .burst = 36,
                                    .box = {1.7f, 0.5f, 0.6f},
                                    .cone = 180,
                                    .life = {0.4f, 0.9f},
                                    .speed = {0.2f, 0.8f},
                                    .drag = 2,
                                    .size = {0.25f, 0.5f},
                                    .endSize = 1.8f});
}

}  // namespace content
