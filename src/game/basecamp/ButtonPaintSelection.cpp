#include "game/basecamp/ButtonPaintSelection.h"

#include "engine/ui/Motion.h"
#include "game/basecamp/BasecampBikesManager.h"
#include "game/catalogue/GameDatas.h"

namespace KQ {
using namespace engine;

void ButtonPaintSelection::FeedButton(int rank, int levelSum, BasecampBikesManager& garage) {
    const GameDatas& catalogue = GameDatas::Instance();
    _garage = garage;
    _rank = rank;
    _locked = rank > 0 && levelSum < catalogue.GetBikeLevelGrantPaint().at(rank - 1);
    _tf->_text = std::to_string(rank);
    _logoImageColorized->_color = catalogue.GetBikeColorButtons(rank)[0];
    _selectedImageImg2->_color = catalogue.GetBikeColorButtons(rank)[1];
    Unlock(!_locked);
}

void ButtonPaintSelection::SelectedPaint() {
    _garage->ApplyPaint(*this);
}

void ButtonPaintSelection::SelectedButton(bool show) {
    _selectedImageImg->Owner().SetActive(show);
    tween::Kill(*_selectedImageImg);
    if (show)
        tween::Fade(*_selectedImageImg, 1, 0, 0.7f).SetEase(Ease::InOutQuad).Loops(Tween::Forever, LoopType::Yoyo);
}

Color ButtonPaintSelection::GetSprayColor() const {
    // Black mist would not be seen.
    const bool isShadow = _rank == GameDatas::PaintsPerBike - 1;
    const Color color = (isShadow ? _selectedImageImg2 : _logoImageColorized)->_color;
    return color == Black ? Color{0.5f, 0.5f, 0.5f} : color;
}

}  // namespace KQ
