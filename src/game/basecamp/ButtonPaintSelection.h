#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace KQ {

class BasecampBikesManager;

/// One of the selected bike's paints, in the garage's paint panel.
class ButtonPaintSelection : public engine::Component {
public:
    engine::Ref<engine::Graphic> _selectedImageImg;    ///< the frame, which blinks
    engine::Ref<engine::Graphic> _selectedImageImg2;   ///< takes the second colour
    engine::Ref<engine::Graphic> _logoImageColorized;  ///< takes the main colour
    engine::Ref<engine::Object> _lock;
    engine::Ref<engine::Label> _tf;

    /// Unlocks it if the bike's levels add up to enough.
    void FeedButton(int rank, int levelSum, BasecampBikesManager& garage);
    void SelectedPaint();
    void SelectedButton(bool show);
    void Unlock(bool unlocked) { _lock->SetActive(!unlocked); }

    int GetRank() const { return _rank; }
    bool IsLocked() const { return _locked; }
    engine::Color GetSprayColor() const;

private:
    engine::Ref<BasecampBikesManager> _garage;
    int _rank = 0;
    bool _locked = true;
};

}  // namespace KQ
