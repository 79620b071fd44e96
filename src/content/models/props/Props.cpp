/*
 * Gathers the recipes of all families into one catalogue by name and makes finished props from
 * them. The catalogue is built on the first request and never changes afterwards, so references
 * and name pointers taken from it stay good. MakeProp finds the recipe, runs it on a fresh draft
 * and finishes that, so the same name, palette and variant repeat the same steps.
 */
#include "content/models/props/Props.h"

#include <map>

#include "content/models/props/PropDraft.h"
#include "engine/scene/Log.h"

namespace content {
using namespace engine;

// Each is defined in the file of its name.
std::vector<PropRecipe> BuildingProps();
std::vector<PropRecipe> ClutterProps();
std::vector<PropRecipe> HarbourProps();
std::vector<PropRecipe> IndustryProps();
std::vector<PropRecipe> InteriorProps();
std::vector<PropRecipe> MilitaryProps();
std::vector<PropRecipe> NatureProps();
std::vector<PropRecipe> StreetProps();
std::vector<PropRecipe> DesertProps();
std::vector<PropRecipe> AncientProps();
std::vector<PropRecipe> FacilityProps();
std::vector<PropRecipe> FrontierProps();

namespace {

// A new family needs a declaration above and an entry here. The order does not matter, since the
// catalogue sorts by name.
constexpr std::array Families{
    BuildingProps,  //
    ClutterProps,   //
    HarbourProps,   //
    IndustryProps,  //
    InteriorProps,  //
    MilitaryProps,  //
    NatureProps,    //
    StreetProps,    //
    DesertProps,    //
    AncientProps,   //
    FacilityProps,  //
    FrontierProps,  //
};

const std::map<std::string, PropRecipe>& Catalogue() {
    static const auto catalogue = [] {
        std::map<std::string, PropRecipe> recipes;
        for (const auto family : Families) {
            for (const PropRecipe& recipe : family()) {
                // emplace leaves an existing entry alone and reports it, which is how a name used
                // twice, even across families, is caught.
                if (!recipes.emplace(recipe.name, recipe).second) Fail("two props are named \"{}\"", recipe.name);
            }
        }
        return recipes;
    }();
    return catalogue;
}

const PropRecipe& RecipeOf(const std::string& name) {
    const auto found = Catalogue().find(name);
    if (found == Catalogue().end()) Fail("there is no prop \"{}\": add it to one of the families", name);
    return found->second;
}

}  // namespace

const std::vector<const char*>& PropNames() {
    static const auto names = [] {
        std::vector<const char*> all;
        // The map's order makes the list sorted. The pointers are those the recipes hold, so a
        // recipe's name must outlive the catalogue, as a literal does.
        for (const auto& [name, recipe] : Catalogue()) all.push_back(recipe.name);
        return all;
    }();
    return names;
}

int PropVariants(const std::string& name) {
    return RecipeOf(name).variants;
}

Prop MakeProp(const std::string& name, const Palette& palette, int variant) {
    PropDraft draft(palette, variant);
    RecipeOf(name).build(draft);
    return draft.Finish();
}

}  // namespace content
