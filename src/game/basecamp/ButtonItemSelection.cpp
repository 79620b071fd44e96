/*
 * Fills in and recolours one list button, and switches it between its locked and unlocked looks.
 */
#include "game/basecamp/ButtonItemSelection.h"

namespace KQ {

void ButtonItemSelection::FeedButton(const std::string& illustration, std::string category, std::string price) {
    _illustrationImg->_sprite = _silhouetteImg->_sprite = illustration;
    _tf->_text = std::move(category);
    _tfPrice->_text = std::move(price);
}

void ButtonItemSelection::SetColor(engine::Color color) {
    // Only the hue changes: an accent at alpha 0.3 keeps 0.3, whatever alpha `color` has.
    for (const auto& accent : _accents) accent->_color = color.WithAlpha(accent->_color.a);
}

void ButtonItemSelection::Unlock(bool unlocked) {
    _lock->SetActive(!unlocked);
    _illustrationImg->Owner().SetActive(unlocked);
}

}  // namespace KQ
