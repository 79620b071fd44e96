/*
 * Plays the results screen from the values that the results step left in _run. LaunchAnimation
 * schedules the sequence up front: score rows with growing waits, and the stars, grade letter and
 * extra reward as timed Invoke calls. StartCountInDisc moves the shared total on by a row's
 * points. ClearScreen undoes this for a new run, so an added timer, tween or visible part needs
 * its undoing there.
 */
#include <fmt/core.h>

#include <utility>

#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "game/catalogue/Records.h"
#include "game/core/GameConf.h"
#include "game/core/GameSession.h"
#include "game/results/HolderScoreSubNumber.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/SoundManager.h"
#include "game/services/AdsWithProvider.h"
#include "game/text/Lang.h"
#include "game/text/Story.h"
#include "game/text/TimeText.h"

namespace KQ {

using namespace engine;

namespace {

// Seconds
constexpr float RowInterval = 2.5f;
constexpr float StarInterval = 0.5f;
constexpr float Entrance = 0.7f;

// A won star of size "big" gives Ui/Images/victory-wings-starwin-big, so the image names must keep
// this pattern.
std::string StarSprite(bool won, const char* size) {
    return fmt::format("Ui/Images/victory-wings-star{}-{}", won ? "win" : "lose", size);
}

std::string Verdict(bool won, const std::string& text) {
    return fmt::format("<#{}>{}</color>", won ? "00ff00" : "ff0000", text);
}

}  // namespace

void ScoreAndReward::SetupTitle() {
    _tfTitle->_text = Tr("scoreTitle", {{"[TAG1]", std::to_string(_missionDatas->m_position)},
                                        {"[TAG2]", ReadStory(_missionDatas->m_ref).title}});
}

void ScoreAndReward::PrintTimes() {
    _tfTimeScore->_text = TimerStepConverterWithMs(_run._finalRaceTime);
    _tfTimeBestScore->_text = TimerStepConverterWithMs(_run._bestRaceTime);
}

void ScoreAndReward::LaunchAnimation() {
    UpdateScoreCount(0);
    _tfTitleScore->_text = Tr("scoreFinal");

    float shown = 0;
    for (const RawAnimation& row : _run._rows) {
        // The wait grows with rows made, not with rows listed, so a zero score leaves no gap: the
        // waits run 0, 2.5, 5 seconds and so on.
        if (row._score != 0) CreateRaw(RowInterval * shown++, row);
    }
    // Four visible rows give 6, so the objective stars come at 3 seconds, the big stars at 6, 6.5
    // and 7, the letter at 7.8 and the extra reward at 9.
    const float beat = shown + 2;
    for (const float star : {0.f, 1.f, 2.f}) Invoke("ShowStar", &ScoreAndReward::ShowStar, beat + star * StarInterval);
    Invoke("SetupObjectivesStars", &ScoreAndReward::SetupObjectivesStars, 0.5f * beat);
    Invoke("ShowRateLetter", &ScoreAndReward::ShowRateLetter, 1.3f * beat);
    Invoke("OpenAdditionalReward", &ScoreAndReward::OpenAdditionalReward, 1.5f * beat);
    AnimateDecor();
}

void ScoreAndReward::AnimateDecor() {
    tween::Fade(*_discAnimHolderCG, 0, 1, Entrance);
    tween::Pop(_discAnimHolderCG->Owner(), 0.7f, Entrance, Ease::OutQuad);
    _soundManager->Whoosh01();
    // This tween never ends by itself and belongs to the light, so ClearScreen kills it apart from
    // those on this component.
    tween::Spin(*_rotatingLight, {0, 0, 360}, 30).SetEase(Ease::Linear).Loops(Tween::Forever);
    tween::Slide(*_leftBand, {-1430, 0}, {-700, 0}, 1).SetEase(Ease::OutBack);
    tween::Slide(*_rightBand, {1430, 0}, {700, 0}, 1).SetEase(Ease::OutBack);
    tween::Pop(*_wings, 2, 1);
}

void ScoreAndReward::CreateRaw(float wait, const RawAnimation& row) {
    Object& object = Instantiate(RowTemplate, Placement{.parent = _discAnimHolderCG->Owner()});
    object.Get<HolderScoreSubNumber>()->Setup(wait, row._id, static_cast<float>(row._score), *this, *_soundManager);
}

void ScoreAndReward::StartCountInDisc(float score) {
    // The new total is stored at once, so a row that starts before the last one ends continues
    // from the right figure. Rows of 50 and 249 count 0 to 50, then 50 to 299.
    const float from = std::exchange(_run._scoreStartCount, _run._scoreStartCount + score);
    tween::Float(*this, from, from + score, HolderScoreSubNumber::CountSeconds,
                 [this](float v) { UpdateScoreCount(v); });
}

void ScoreAndReward::UpdateScoreCount(float v) {
    _tfNumberScore->_text = fmt::format("{:.0f}", v);
    // Avoids dividing by zero when crashes cancel the points or nothing scored. With a total of
    // 300, a count of 150 sets the fill to 0.5.
    _disc->_fillAmount = _run._totalScore == 0 ? 0 : v / static_cast<float>(_run._totalScore);
}

void ScoreAndReward::ShowStar() {
    // Three calls are scheduled for three stars; ResetGame must put _countStar back to 0 before
    // another victory, or at() throws.
    Image& star = *_stars.at(_run._countStar++);
    // The count is already advanced: with two stars won, calls one and two show a won star and the
    // third a lost one, whichever objectives earned them.
    const bool won = _run._countStar <= _run._starWons;
    star._sprite = StarSprite(won, "big");
    if (won) _soundManager->ScorePop();
    tween::Pop(star.Owner().SetActive(true), 2, Entrance);
}

void ScoreAndReward::SetupObjectivesStars() {
    const std::array won{IsCrashStarWon(), _run._minimumTimeBeaten, IsObjectiveReached()};
    const float targetTime = static_cast<float>(_missionDatas->m_objectiveTimeMax);
    _tfObjectiveStarTf1b->_text = Verdict(won[0], fmt::format("{}/{}", _run._crash, _missionDatas->m_crashMaxForStar));
    _tfObjectiveStarTf2b->_text = Verdict(won[1], TimerStepConverterNoMs(_run._finalRaceTime)) + "/<#cccccc>" +
                                  TimerStepConverterNoMs(targetTime) + "</color>";
    _tfObjectiveStarTf3b->_text = Verdict(won[2], ObjectiveProgress());
    for (size_t row = 0; row < won.size(); ++row) _smallStars[row]->_sprite = StarSprite(won[row], "small");
    _tfObjectiveStarHolder->SetActive(true);
    tween::Fade(*_tfObjectiveStarHolderCg, 0, 1, Entrance);
}

void ScoreAndReward::ShowRateLetter() {
    const MissionNote& note = _run._currentMissionNote;
    const std::string color = GameSession::Instance().GetNoteLetterColorByRank(note.m_rankNote);
    _noteABCDEFTf->_text = fmt::format("<#{}>{}</color>", color, note.m_noteLetter);
    tween::Pop(_noteABCDEFTf->Owner(), 2, Entrance, Ease::InOutBack);
}

void ScoreAndReward::OpenAdditionalReward() {
    const auto [coins, gems] = GameConf::Instance().Get_additionalRewardVictory();
    // A coin amount of 0 turns the offer off, whatever the gems are.
    if (coins == 0) return;
    _rewardTf->_text =
        Tr("victoryAdditionalReward", {{"[TAG1]", std::to_string(coins)}, {"[TAG2]", std::to_string(gems)}});
    _rewardButtonTf->_text = "<sprite=7>";
    tween::Pop(_rewardPopup->SetActive(true), 2, Entrance, Ease::InBack);
    _soundManager->ScoreEnd();
}

void ScoreAndReward::PressRewardForVideo() {
    // Hiding the button prevents a second request; ClearScreen brings it back for the next run.
    _rewardPopupButton->SetActive(false);
    AdsWithProvider::Instance().RewardVictoryAdditionalReward();
}

void ScoreAndReward::UpdateAdditionalRewardComplete() {
    tween::Pop(_rewardPopupCoche->SetActive(true), 2, Entrance);
    _soundManager->Coins_big();
}

void ScoreAndReward::ClearScreen() {
    // Pending stars, letter or reward would otherwise appear during the new run.
    CancelInvoke();
    tween::Kill(*this);
    tween::Kill(*_rotatingLight);
    // Inactive rows are included so that rows not yet on show go too.
    for (const auto& row : _discAnimHolderCG->Owner().GetAllInChildren<HolderScoreSubNumber>(Include::Inactive)) {
        row->DestroyMe();
    }
    for (const Picture& star : _stars) star->Owner().SetActive(false);
    _tfObjectiveStarHolder->SetActive(false);
    _rewardPopup->SetActive(false);
    _rewardPopupCoche->SetActive(false);
    _rewardPopupButton->SetActive(true);
    _noteABCDEFTf->_text.clear();
}

}  // namespace KQ
