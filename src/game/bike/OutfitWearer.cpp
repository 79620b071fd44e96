/*
 * Dresses a figure by switching on one object of a list and by swapping the first material of its
 * renderers. The Check methods read the player's choice from the game session and hand it to the
 * matching Show method. The Show methods can also be called directly, to display a choice without
 * reading the session.
 */
#include "game/bike/OutfitWearer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/core/GameSession.h"

namespace KQ {
using namespace engine;
namespace {

void ShowOnly(const std::vector<Ref<Object>>& choices, int chosen) {
    // An index outside the list, such as -1, hides them all.
    for (int i = 0; i < std::ssize(choices); ++i) choices[i]->SetActive(i == chosen);
}

}  // namespace

std::string SkinMaterialPath(int skinColor) {
    return fmt::format("Materials/CharacterGame_{}", skinColor);
}

void OutfitWearer::CheckBackpack() {
    ShowBackpack(GameSession::Instance().GetBackpackStatus());
}

void OutfitWearer::CheckHelmet() {
    ShowHelmet(GameSession::Instance().GetHelmetStatus());
}

void OutfitWearer::CheckSkinColor() {
    ShowSkinColor(GameSession::Instance().GetSkinColorId());
}

void OutfitWearer::ShowBackpack(int state) {
    ShowOnly(_backpacks, state);
}

void OutfitWearer::ShowHelmet(int state) {
    ShowOnly(_helmets, state);
}

void OutfitWearer::ShowSkinColor(int skinColor) {
    const std::string path = SkinMaterialPath(skinColor);
    const MaterialPtr skin = Resources<Material>::Has(path) ? Resources<Material>::Load(path) : nullptr;
    for (const Ref<MeshRenderer>& renderer : _meshRenderers) renderer->SetMaterial(0, skin);
}

}  // namespace KQ
