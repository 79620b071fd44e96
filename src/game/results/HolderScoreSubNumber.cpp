/*
 * Shows one part of the score: it slides and fades in, counts up from 0, then rises and fades out.
 * Setup hides it and schedules StartMe, which starts the count, and that in turn schedules
 * RemoveMe. The counter sound runs from StartCount to RemoveMe, or to DestroyMe if that comes
 * sooner.
 */
#include "game/results/HolderScoreSubNumber.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/SoundManager.h"
#include "game/text/Lang.h"

namespace KQ {

using namespace engine;

void HolderScoreSubNumber::Setup(float timeLaunchWait, const std::string& id, float score,
                                 ScoreAndReward& scoreAndReward, SoundManager& soundManager) {
    _score = score;
    _scoreAndReward = scoreAndReward;
    _soundManager = soundManager;
    // Both labels stay transparent through the wait, until StartMe fades them in.
    _tfTitle->_color.a = _tfNumber->_color.a = 0;
    _tfTitle->_text = Tr("score_" + id);
    CountScore(0);
    Owner().SetLocalPosition({0, 165, 1});
    Invoke("StartMe", &HolderScoreSubNumber::StartMe, timeLaunchWait);
}

void HolderScoreSubNumber::StartMe() {
    for (const Ref<Label>& label : {_tfTitle, _tfNumber}) {
        tween::MoveLocalX(label->Owner(), 0, 0.5f);
        tween::Fade(*label, 0, 1, 0.5f);
    }
    StartCount();
}

void HolderScoreSubNumber::StartCount() {
    tween::Float(*this, 0, _score, CountSeconds, [this](float v) { CountScore(v); });
    // The same CountSeconds as the tween, so the line leaves when the number is complete.
    Invoke("RemoveMe", &HolderScoreSubNumber::RemoveMe, CountSeconds);
    _scoreAndReward->StartCountInDisc(_score);
    _soundManager->ScoreCounter(true);
}

void HolderScoreSubNumber::CountScore(float v) {
    // The running value is rounded to a whole number, 12.6 showing as 13.
    _tfNumber->_text = fmt::format("{:.0f}", v);
}

void HolderScoreSubNumber::RemoveMe() {
    tween::MoveLocalY(Owner(), 30, 0.3f);
    for (const Ref<Label>& label : {_tfTitle, _tfNumber}) tween::Fade(*label, 1, 0, 0.3f);
    _soundManager->ScoreCounter(false);
}

void HolderScoreSubNumber::DestroyMe() {
    CancelInvoke();
    // The pending RemoveMe was just cancelled, so the sound has to be turned off here.
    _soundManager->ScoreCounter(false);
    Owner().Destroy();
}

}  // namespace KQ
