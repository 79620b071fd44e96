/*
 * Turns the catalogue's paint table into named materials and hands out the six that a vehicle
 * wears at first. FirstPaint goes through RegisterPaints, which fills the shared material registry
 * once, then loads by name from the same folder. Body colours come from the catalogue's colour
 * pairs, while tyres and glass are looked up by the last word of their names.
 */
#include "content/models/vehicles/Paints.h"

#include "engine/scene/Resources.h"
#include "game/bike/BikePaintOnMission.h"
#include "game/catalogue/GameDatas.h"

namespace content {
using namespace engine;
namespace {

const std::string Folder = "Bikes/Paints/";
constexpr float Rim = 0.35f;
constexpr Color GoldLeaf = Rgb(0xdab74e);

// By the last word of the material's name.
const std::map<std::string, Material> Tyres{
    {"black", {.color = Rgb(0x34363c), .gloss = 0.3f}},
    {"white", {.color = Rgb(0xe8e6df)}},
    {"grey", {.color = Rgb(0x858a92)}},
    {"green", {.color = Rgb(0x62d436)}},
    {"orange", {.color = Rgb(0xff8a1e)}},
    {"blue", {.color = Rgb(0x4a7396)}},
    {"metal", {.color = Rgb(0xb8c0ca), .gloss = 0.6f, .metal = 0.8f}},
    {"hitech", {.color = Rgb(0x0c3440), .emission = Rgb(0x35d8f5)}},
    {"gold", {.color = GoldLeaf, .gloss = 0.7f, .metal = 0.9f}},
};
const std::map<std::string, Color> Glasses{
    {"blue", Rgb(0x4aa8f0, 0.7f)},
    {"black", Rgb(0x14171c, 0.85f)},
    {"grey", Rgb(0x8494a4, 0.7f)},
    {"gold", Rgb(0xf0b93c, 0.8f)},
};

// Without an underscore rfind gives npos, and npos + 1 wraps to 0, so the whole name comes back.
std::string LastWord(const std::string& name) {
    return name.substr(name.rfind('_') + 1);
}

/// Pure black and pure primaries would hide the shading, so every colour is drawn in a little.
Material Lacquer(Color color) {
    // A full channel becomes 0.94 and an empty one 0.07. The sum dims the alpha too, so it is set
    // back to 1.
    return {.color = (color * 0.87f + White * 0.07f).WithAlpha(1),
            .gloss = 0.6f,
            .metal = color == GoldLeaf ? 0.8f : 0,
            .rim = Rim};
}

Material Glazing(const std::string& tint) {
    return {.color = Glasses.at(tint), .gloss = 0.9f, .rim = Rim, .blend = Blend::Transparent};
}

void Register(const std::string& name, const Material& material) {
    Resources<Material>::Register(Folder + name, [material] { return MakeMaterial(material); });
}

MaterialPtr Load(const std::string& name) {
    return name.empty() ? nullptr : Resources<Material>::Load(Folder + name);
}

void RegisterPaints() {
    // "Matt" stands for the whole set: once it is there, nothing is registered again.
    if (Resources<Material>::Has(Folder + "Matt")) return;
    Register("Matt", {.gloss = 0.15f, .rim = Rim});
    Register("Metal", {.gloss = 0.6f, .metal = 0.55f, .rim = Rim});

    const KQ::GameDatas& catalogue = KQ::GameDatas::Instance();
    for (const auto& [key, names] : catalogue.GetPaintList()) {
        const auto& [body, tyre, glass] = names;
        const auto& [main, second] = catalogue.GetPaintColors(key);
        Register(body, Lacquer(main));
        Register(body + KQ::PaintSlots::TrimSuffix, Lacquer(second));
        // An empty name registers nothing. Any other must end in a key of Tyres, or of Glasses
        // below, since at() throws for an unknown word.
        if (!tyre.empty()) Register(tyre, Tyres.at(LastWord(tyre)));
        if (!glass.empty()) Register(glass, Glazing(LastWord(glass)));
    }
}

}  // namespace

std::vector<MaterialPtr> FirstPaint(const std::string& bikeId) {
    RegisterPaints();
    const auto& [body, tyre, glass] = KQ::GameDatas::Instance().GetupBikeTextureConverter("paint_" + bikeId + "_0");
    // The order is that of the mesh slots, so it must change together with them.
    return {Load("Matt"), Load("Metal"),
            Load(body),   Load(body + KQ::PaintSlots::TrimSuffix),
            Load(tyre),   Load(glass.empty() ? "_Glass_grey" : glass)};
}

}  // namespace content
