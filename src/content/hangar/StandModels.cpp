/*
 * Registers how the bikes and weapons of the basecamp are built, and how the pictures of items are
 * taken. Registration only stores functions under a name; the building happens when that name is
 * asked for, so the ids and settings are copied into the lambdas. BuildBike and BuildWeapon dress
 * a model and then fill the script on the same root with what it needs: camera spots and badges
 * for a bike, renderers sorted by part for a weapon. The illustrations dress bare models instead,
 * without those scripts.
 */
#include <map>

#include "content/hangar/Stands.h"
#include "content/models/RiderSuits.h"
#include "content/models/vehicles/VehicleModel.h"
#include "content/models/weapons/WeaponModel.h"
#include "content/screens/kit/Kit.h"
#include "engine/render/Photograph.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "game/basecamp/BasecampWeaponAccessories.h"
#include "game/basecamp/BikeOnBaseCamp.h"
#include "game/catalogue/GameDatas.h"
#include "game/decor/RotationObject.h"

namespace content {
using namespace engine;

namespace {

/// From where a part of a vehicle is looked at.
struct PartView {
    // Serves as the name of the camera spot, as the key in both maps of the bike and as the
    // argument of PartIcon, so a new part needs an entry there too.
    const char* part;
    Vec3 place;  ///< in vehicle space
    float yaw;
    float pitch;
};

// clang-format off
constexpr PartView PartViews[]{
    {"frame",      {0.1f,   0.74f, -0.1f},  -8,  8},
    {"engine",     {0.08f,  0.48f, -0.15f}, -22, 2},
    {"wheel",      {0.8f,   0.36f, -0.08f}, -38, 4},
    {"fuelTank",   {0.2f,   0.95f, -0.05f}, -18, 28},
    {"suspension", {-0.38f, 0.58f, -0.1f},  26,  4},
    {"nitro",      {-0.8f,  0.74f, -0.15f}, 52,  10},
    {"carenage",   {0.58f,  0.95f, -0.05f}, -58, 14},
};
// clang-format on

constexpr float ViewDistance = 2.1f;

/// A ring round whatever is in the middle of the view from `spot`, and a flag on it with the level.
KQ::BikeUpgradeAnimation& AddBadge(Object& spot, const std::string& part) {
    using namespace theme;
    // Sits one metre ahead of the spot, a little nearer to the camera than to the part, which is
    // 2.1 metres away. Hidden until something activates it.
    Object& root = spot.CreateChild("Badge", AxisZ).SetActive(false);
    root.Add<WorldCanvas>()._metresPerUnit = 0.0016f;  // as large as on the screen's own canvas
    auto& badge = root.Add<KQ::BikeUpgradeAnimation>();

    // In canvas units the ring has a radius of 75. The pole starts just inside it at 72 and ends
    // at 120, where the flag begins, being 72 high about 156. Changing one size means moving the
    // others.
    Object& ring = Icon(root, {.size = Vec2(150), .icon = "ring-thin", .color = Cyan.WithAlpha(0.8f)}).Owner();
    Object& pole =
        Picture(root, {.anchor = Centre.WithPivot(0.5f, 0), .at = {0, 72}, .size = {2, 48}, .color = Cyan}).Owner();
    Object& flag = Panel(root, {.at = {0, 156}, .size = {168, 72}});
    // Clips the flag's children to its panel; the separator, 360 long in a flag 72 high, relies on
    // it.
    flag.Add<Mask>();
    badge._flourishes = {{ring}, {pole}};
    badge._separator = Picture(flag, {.anchor = Centre, .at = {6, 0}, .size = {2, 360}, .color = Cyan}).Owner();
    badge._icon =
        Icon(flag, {.anchor = Centre.WithPivot(0, 0.5f), .size = Vec2(48), .icon = PartIcon(part), .color = Ink})
            .Owner();
    badge._levelTf = Text(flag, {.anchor = Centre, .at = {-38, -22}, .size = {76, 20}, .style = Tag, .color = Cyan});
    badge._levelNumberTf = Text(flag, {.anchor = Centre,
                                       .at = {-38, 0},
                                       .size = {76, 52},
                                       .style = Figure,
                                       .fontSize = 38,
                                       .verticalAlign = VerticalAlign::Top,
                                       .color = Amber});
    return badge;
}

void BuildBike(Object& root, const std::string& id) {
    auto& bike = root.Add<KQ::BikeOnBaseCamp>();
    // Assigns just the PaintSlots base of the script and leaves its other fields alone.
    static_cast<KQ::PaintSlots&>(bike) = DressStillVehicle(id, root).paintSlots;
    for (const PartView& view : PartViews) {
        const Quat rotation = Euler(view.pitch, view.yaw, 0);
        // Backs away from the part against the direction of view, so that the part ends up in the
        // middle of the picture. Without any turn, the spot for the frame would lie at z = -0.1 -
        // 2.1 = -2.2.
        Object& spot =
            root.CreateChild(view.part).SetLocalPose({view.place - rotation * AxisZ * ViewDistance, rotation});
        bike._camByUpgradeType[view.part] = spot;
        bike._bikeUpgradeAnimation[view.part] = AddBadge(spot, view.part);
    }
}

// Two nested objects share the work: the model is shifted so that its middle lies on the pivot,
// and the pivot carries the height, the scale and the rotation script. The weapon thus turns about
// its own middle.
void BuildWeapon(Object& root, const std::string& id) {
    Object& pivot = root.CreateChild("Pivot", {0, WeaponHeight, 0});
    Object& model = pivot.CreateChild("Model");
    const WeaponLook look = DressWeapon(id, model);
    // Small weapons are enlarged more than big ones, yet stay the smaller.
    const float length = look.bounds.max.x - look.bounds.min.x;
    // The length shown is 0.48 + 0.62 * length: a weapon of 0.2 is scaled by 3.02 to about 0.6,
    // one of 1.0 by 1.1 to 1.1. The length must not be zero, as it is the divisor.
    pivot.SetLocalScale(Vec3((0.48f + 0.62f * length) / length));
    // Needs no scaling, since the pivot's scale applies to this offset as well.
    model.SetLocalPosition(-look.bounds.Center());

    auto& accessories = root.Add<KQ::BasecampWeaponAccessories>();
    accessories._rotationObjectScript = pivot.Add<KQ::RotationObject>();
    accessories._rotationObjectScript->_rotation = {0, -20, 0};
    accessories._rotationObjectScript->_speedAccel = 50;
    for (const auto& [part, renderer] : look.parts) {
        accessories._originalMeshRenderers.push_back(renderer);
        // For each part that can be open, its own renderers go to the red list and the rest to the
        // blue one. A renderer whose part is not among the upgrade parts is therefore blue
        // throughout.
        for (const char* open : KQ::WeaponUpgradeParts) {
            (part == open ? accessories._redParts : accessories._blueParts)[open].push_back(renderer);
        }
    }
}

// The colour itself goes into the emission; the black base carries nothing but its alpha, 0.6 for
// the blue one.
void RegisterHologram(const std::string& name, Color color) {
    Resources<Material>::Register("Materials/" + name, [color] {
        return MakeMaterial({.color = Black.WithAlpha(color.a), .emission = color, .shading = Shading::Hologram});
    });
}

void RegisterIllustration(const std::string& path, const Builder& build, const ModelShot& shot) {
    // Copies the builder and the shot, because the arguments are gone by the time the picture is
    // taken.
    Resources<const Texture>::Register("Ui/Images/" + path, [build, shot] { return PhotographModel(build, shot); });
}

}  // namespace

// An unknown part makes at() throw std::out_of_range, so this map has to cover whatever names
// callers pass in.
const char* PartIcon(const std::string& part) {
    static const std::map<std::string, const char*> icons{
        {"frame", "frame"},         {"engine", "engine"},  {"wheel", "wheel"},          {"fuelTank", "tank"},
        {"suspension", "spring"},   {"nitro", "boost"},    {"carenage", "shield"},      {"paint", "paint"},
        {"wu_frame", "weapon"},     {"wu_scope", "scope"}, {"wu_bulletType", "impact"}, {"wu_mag", "ammo"},
        {"wu_mecanism", "settings"}};
    return icons.at(part);
}

void RegisterStandModels() {
    for (const std::string& id : KQ::GameDatas::BikeIds()) {
        RegisterTemplate("Bikes/baseCamp_" + id, [id](Object& root) { BuildBike(root, id); });
    }
    for (const std::string& id : KQ::GameDatas::WeaponIds()) {
        RegisterTemplate("Weapons/baseCamp_" + id, [id](Object& root) { BuildWeapon(root, id); });
    }
    RegisterHologram("HologramRed", Rgb(0xff3b24));
    RegisterHologram("HologramBlue", Rgb(0x1f9dff, 0.6f));
}

void RegisterItemIllustrations() {
    for (const std::string& id : KQ::GameDatas::BikeIds()) {
        RegisterIllustration("BikeIllustration/" + id, [id](Object& root) { DressStillVehicle(id, root); },
                             {.size = {288, 168}, .yaw = -18, .pitch = 8});
    }
    for (const std::string& id : KQ::GameDatas::WeaponIds()) {
        RegisterIllustration("WeaponIllustration/" + id, [id](Object& root) { DressWeapon(id, root); },
                             {.size = {288, 168}, .yaw = -12, .pitch = 6, .zoom = 0.9f});
    }
    for (const RiderSuit& suit : RiderSuits()) {
        for (const char* gender : {"_m", "_f"}) {
            const std::string id = std::string(suit.id) + gender;
            // Builds from the suit's own template, which must be registered by the time the
            // picture is taken, not yet here.
            RegisterIllustration("SuitIllustration/" + id,
                                 [id](Object& root) { Instantiate("Suits/" + id, Placement{.parent = root}); },
                                 {.size = {224, 208}, .yaw = 200, .pitch = 4, .zoom = 1.9f, .shift = {0, 0.22f}});
        }
    }
}

}  // namespace content
