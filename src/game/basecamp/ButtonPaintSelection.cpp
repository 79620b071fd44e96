/*
 * Sets up one paint button of the garage and reports its choice. FeedButton works out from the
 * bike's level sum whether the paint is locked and takes its two colours from the catalogue;
 * GetSprayColor later reads them back from the images.
 */
#include "game/basecamp/ButtonPaintSelection.h"

#include "engine/scene/Log.h"
#include "engine/ui/Motion.h"
#include "game/basecamp/BasecampBikesManager.h"
#include "game/bike/BikePaintOnMission.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"

namespace KQ {
using namespace engine;

namespace {

std::string ColorText(Color color) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace

void ButtonPaintSelection::FeedButton(int rank, int levelSum, BasecampBikesManager& garage) {
    const GameDatas& catalogue = GameDatas::Instance();
    _garage = garage;
    _rank = rank;
    // Rank 0 is open from the start, so the list of levels begins with rank 1. If entry 1 is 10,
    // rank 2 is locked at a sum of 9 and open at 10.
    _locked = rank > 0 && levelSum < catalogue.GetBikeLevelGrantPaint().at(rank - 1);
    _tf->_text = std::to_string(rank);
    _logoImageColorized->_color = catalogue.GetBikeColorButtons(rank)[0];
    _selectedImageImg2->_color = catalogue.GetBikeColorButtons(rank)[1];
    Unlock(!_locked);

    Log::Info("FeedButton = {} currentBikeSerie={}", rank, levelSum);
    Log::Info("FeedButton color11={}", ColorText(_logoImageColorized->_color));
    Log::Info("FeedButton color12={}", ColorText(_selectedImageImg2->_color));
    if (rank > 0) {
        Log::Info("FeedButton currentBikeSerie={}", levelSum);
        Log::Info("FeedButton _bikeLevelGrantPaint[{}]={}", rank, catalogue.GetBikeLevelGrantPaint().at(rank));
    }
}

void ButtonPaintSelection::SelectedPaint() {
    Log::Info("SelectPaint & {} material= {}", _locked ? "tmp" : "keep",
              PaintSlots::PaintKey(GameSession::Instance().GetCurrentBikeId(), _rank));
    // A locked paint is passed on as well; the garage gets the button itself.
    _garage->ApplyPaint(*this);
}

void ButtonPaintSelection::SelectedButton(bool show) {
    _selectedImageImg->Owner().SetActive(show);
    // Kills the old fade in both cases, so that selecting twice doesn't run two endless fades on
    // one image.
    tween::Kill(*_selectedImageImg);
    if (show)
        tween::Fade(*_selectedImageImg, 1, 0, 0.7f).SetEase(Ease::InOutQuad).Loops(Tween::Forever, LoopType::Yoyo);
}

Color ButtonPaintSelection::GetSprayColor() const {
    // Black mist would not be seen.
    const bool isShadow = _rank == GameDatas::PaintsPerBike - 1;
    // The last rank takes its second colour instead of its first; if the colour taken is still
    // black, mid grey replaces it.
    const Color color = (isShadow ? _selectedImageImg2 : _logoImageColorized)->_color;
    return color == Black ? Color{0.5f, 0.5f, 0.5f} : color;
}

}  // namespace KQ
