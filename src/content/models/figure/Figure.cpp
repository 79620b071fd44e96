/*
 * Assembles human figures: a look is sewn into one mesh per bone, the meshes go on a new skeleton,
 * and things worn or held become children of its bones. RegisterFigureMaterials has to run before
 * the first figure, which loads materials by the paths registered there, and AddFigure before
 * accessories and hand mounts, which look up the skeleton. StandingIdle needs none of this: it
 * computes a posture from the time alone.
 */
#include "content/models/figure/Figure.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/bike/OutfitWearer.h"
#include "game/bike/RidingPose.h"

namespace content {
using namespace engine;
namespace {

constexpr std::uint32_t SkinColors[SkinColorCount] = {0xf7c4a0, 0xd99c6c, 0xb0744a, 0x70452c};

std::vector<MaterialPtr> FigureMaterials(int skinColor) {
    return {Resources<Material>::Load(KQ::SkinMaterialPath(skinColor)), Resources<Material>::Load("Materials/Cloth"),
            Resources<Material>::Load("Materials/Leather")};
}

/// Where a bone's joint is on the figure at rest.
Vec3 RestingPlace(const Skeleton& skeleton, Bone bone) {
    // The sum starts from the fixed rest height, since a posture can shift the hips. Rotations are
    // left out, so bent joints don't change the result.
    if (bone == Bone::Hips) return {0, heights::Hip, 0};
    return RestingPlace(skeleton, ParentOf(bone)) + skeleton[bone].LocalPosition();
}

}  // namespace

void RegisterFigureMaterials() {
    const auto add = [](std::string path, Material material) {
        // Captured by value, because the maker may be called after this function has returned.
        Resources<Material>::Register(std::move(path), [material] { return MakeMaterial(material); });
    };
    for (int i = 0; i < SkinColorCount; ++i) {
        // A faint warmth of its own keeps a face from turning grey in the sky's blue shade.
        const Color skin = Rgb(SkinColors[i]);
        add(KQ::SkinMaterialPath(i),
            {.color = skin, .emission = skin * Color{0.22f, 0.13f, 0.09f}, .gloss = 0.1f, .rim = 0.3f});
    }
    add("Materials/Cloth", {.rim = 0.35f});
    add("Materials/Leather", {.gloss = 0.55f, .rim = 0.4f});
}

Animator& AddFigure(Object& object, const FigureLook& look) {
    // The name is the key: looks that differ in gender or dress need different names, or the later
    // one gets the earlier one's meshes. Skin colour may differ under one name, as the materials
    // are chosen per figure below.
    const auto meshes = Resources<const PerBone<MeshPtr>>::Share(look.name, [look] {
        Tailor tailor(look.gender);
        look.dress(tailor);
        return std::make_shared<PerBone<MeshPtr>>(tailor.Finish());
    });
    Skeleton& skeleton = object.Add<Skeleton>();
    skeleton.CreateBones(JointsOf(look.gender));
    for (const Bone bone : AllBones) AddMesh(skeleton[bone], (*meshes)[bone], FigureMaterials(look.skinColor));
    return object.Add<Animator>();
}

Object& AddAccessory(Object& figure, Bone bone, const std::string& name,
                     const std::function<void(MeshBuilder&)>& build) {
    // Shared whoever the wearer is, so a thing cut to one gender needs a name of its own.
    const MeshPtr mesh = Resources<const Mesh>::Share("Accessories/" + name, [&build] {
        MeshBuilder builder;
        build(builder);
        return builder.BuildShaded({.strength = 0.35f});
    });
    const Skeleton& skeleton = *figure.Get<Skeleton>();
    // Moving back by the joint's place at rest puts the mesh where it was drawn. The neck joint is
    // at 1.54, so a hat drawn at 1.722 sits 0.182 above it.
    Object& accessory = skeleton[bone].CreateChild(name, -RestingPlace(skeleton, bone));
    AddMesh(accessory, mesh, skeleton[bone].Get<MeshRenderer>()->_materials);
    return accessory;
}

Object& AddHandMount(Object& figure, Bone hand, std::string name) {
    // The mount's z goes to -x and its y to +z, which leaves its x along -y, down the hanging arm.
    const Quat alongTheArm = LookRotation(-AxisX, AxisZ);
    return (*figure.Get<Skeleton>())[hand].CreateChild(std::move(name), -KQ::FistToWrist).SetLocalRotation(alongTheArm);
}

Posture StandingIdle(float seconds) {
    const float breath = std::sin(seconds * 1.7f);
    const float sway = std::sin(seconds * 0.55f);
    const float glance = std::sin(seconds * 0.4f) * std::sin(seconds * 0.23f);

    // The legs turn against the sway by just enough to keep the feet in place.
    constexpr float SwayDegrees = 1.1f;
    // The sideways shift is the angle times the leg's length: 1.1 degrees is 0.0192 radians, and
    // over 0.83 m that makes 0.016 m at full sway.
    Posture posture{.hipsOffset = {glm::radians(SwayDegrees) * sway * (heights::Hip - heights::Ankle), -0.006f, 0}};
    posture[Bone::Chest] = {-2 + 0.8f * breath, 4 * glance, 1.2f * sway};
    posture[Bone::Head] = {2 - 0.6f * breath, 20 * glance, -sway};
    posture.SetBoth(Bone::RightUpperArm, {7, -12, 11 + 0.8f * breath});
    posture.SetBoth(Bone::RightForearm, {-24 - 1.5f * breath, 0, -3});
    posture.SetBoth(Bone::RightThigh, {-3, 9, 4.5f});
    posture.SetBoth(Bone::RightShin, {7, 0, 0});
    // Down the leg the x angles add up to -3 + 7 - 4 = 0 and the z angles to 4.5 - 4.5 = 0, which
    // keeps the soles about level.
    posture.SetBoth(Bone::RightFoot, {-4, 0, -4.5f});
    // Added after SetBoth, which would overwrite it, and with the same sign on both sides, so that
    // the legs lean together instead of mirroring each other.
    for (const Bone thigh : {Bone::LeftThigh, Bone::RightThigh}) posture[thigh].z -= SwayDegrees * sway;
    return posture;
}

}  // namespace content
