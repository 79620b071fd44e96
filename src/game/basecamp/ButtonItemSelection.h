/*
 * Declares the list button shared by bikes, weapons and suits, which differ only in the alias they
 * use. The button holds no item id or state of its own, only the widgets that its methods set.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace KQ {

/// One item in the list of an item screen.
class ButtonItemSelection : public engine::Component {
public:
    engine::Ref<engine::Object> _selectedImage;
    engine::Ref<engine::Object> _lock;  ///< carries the price and the silhouette
    engine::Ref<engine::CanvasGroup> _cg;
    engine::Ref<engine::Image> _illustrationImg;
    engine::Ref<engine::Image> _silhouetteImg;
    engine::Ref<engine::Label> _tf;  ///< the category
    engine::Ref<engine::Label> _tfPrice;
    std::vector<engine::Ref<engine::Graphic>> _accents;

    void FeedButton(const std::string& illustration, std::string category, std::string price);
    void SetColor(engine::Color color);
    void Unlock(bool unlocked);
    void SelectedButton(bool selected) { _selectedImage->SetActive(selected); }
    // Halves the opacity of the whole group; no method of this class raises it again.
    void SetupNotAvalaible() { _cg->_alpha = 0.5f; }
};

using ButtonBikeSelection = ButtonItemSelection;
using ButtonWeaponSelection = ButtonItemSelection;
using ButtonSuitSelection = ButtonItemSelection;

}  // namespace KQ
