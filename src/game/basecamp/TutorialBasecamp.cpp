/*
 * Plays a category's tooltips one after another through delayed calls. SelectNextStep moves to the
 * step after the stored one and schedules LaunchTutorialStep, which shows the tooltip and
 * schedules HideTooltip, which in turn schedules SelectNextStep. The chain ends when no step is
 * left and the category is saved as complete. _categoryTutorial and _currentStep together name the
 * current step, so a change of category must first cancel the pending calls.
 */
#include "game/basecamp/TutorialBasecamp.h"

#include <fmt/core.h>

#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "game/core/SaveAndLoad.h"
#include "game/services/GameAnalitycs.h"
#include "game/text/Lang.h"

namespace KQ {

using namespace engine;

namespace {

// clang-format off
const std::map<std::string, std::vector<TutotrialStepData>> StepsByCategory{
    {"suit", {{"tutorialBc_suit_gender"}, {"tutorialBc_suit_skinColor"}, {"tutorialBc_suit_backpack", 6},
              {"tutorialBc_suit_helmet", 6}, {"tutorialBc_suit_suit"}, {"tutorialBc_suit_mission"}}},
    {"weapon", {{"tutorialBc_weapon_chose"}, {"tutorialBc_weapon_upgrade"}}},
    {"bike", {{"tutorialBc_bike_choseBike"}, {"tutorialBc_bike_color"}, {"tutorialBc_bike_suspension"},
              {"tutorialBc_bike_upgrade"}, {"tutorialBc_bike_resources"}, {"tutorialBc_bike_play"}}},
    {"mission", {{"tutorialBc_mission_missionEntry", 4}}},
};
// clang-format on

constexpr const char* WholeTutorial = "tutorialBasecampComplete";

std::string CompleteIdentifier(const std::string& category) {
    return "tutorialBasecampComplete_" + category;
}

}  // namespace

void TutorialBasecamp::SetTutorialBasecampComplete() {
    // Check reads this member, so it is set along with the stored value. A series already under
    // way is not stopped.
    _tutorialBasecampComplete = true;
    SaveAndLoad::Instance().Save(WholeTutorial, true);
}

bool TutorialBasecamp::CheckTutorialBasecampCompleted() {
    // Check does not load this value itself: until this method or the setter has run, the member
    // is false whatever the store holds.
    _tutorialBasecampComplete = SaveAndLoad::Instance().Load(WholeTutorial, false);
    return _tutorialBasecampComplete;
}

bool TutorialBasecamp::Check(const std::string& category) {
    if (_tutorialBasecampComplete || SaveAndLoad::Instance().Load(CompleteIdentifier(category), false)) return false;
    StartTutorialCategory(category);
    return true;
}

void TutorialBasecamp::StartTutorialCategory(const std::string& cat) {
    // What is pending of the last category would skip a step of this one, or leave its own tooltip up for good.
    CancelInvoke();
    _tooltip->SetActive(false);
    HideArrow();
    _categoryTutorial = cat;
    SelectNextStep();
}

const TutotrialStepData* TutorialBasecamp::CurrentStep() const {
    // The category must be a key of the table, or at() throws. An index equal to the number of
    // steps gives null, which marks the end.
    const auto& steps = StepsByCategory.at(_categoryTutorial);
    return _currentStep < std::ssize(steps) ? &steps[_currentStep] : nullptr;
}

void TutorialBasecamp::SelectNextStep() {
    SaveAndLoad& store = SaveAndLoad::Instance();
    const std::string identifier = "tutorialCategory_" + _categoryTutorial;
    const int stepCount = static_cast<int>(StepsByCategory.at(_categoryTutorial).size());
    // With nothing stored, -1 + 1 starts at step 0. In "weapon", which has two steps, a stored 1
    // gives 2, which is no step, so the category is complete.
    _currentStep = store.LoadInRange(identifier, -1, stepCount).value_or(-1) + 1;
    if (!CurrentStep()) {
        SetCategoryComplete();
        return;
    }
    // Saved before the tooltip opens, so a step that is cut short counts as taught and the next
    // visit goes on with the one after it.
    store.Save(identifier, _currentStep);
    Invoke("LaunchTutorialStep", &TutorialBasecamp::LaunchTutorialStep, CurrentStep()->m_timeOpenNext);
}

void TutorialBasecamp::LaunchTutorialStep() {
    // There is a step here because SelectNextStep schedules this call only after finding one.
    const TutotrialStepData& step = *CurrentStep();
    if (_story && _story->IsActiveInHierarchy()) {
        // Tries the same step again after its opening delay, as often as needed until the story is
        // closed.
        Invoke("LaunchTutorialStep", &TutorialBasecamp::LaunchTutorialStep, step.m_timeOpenNext);
        return;
    }
    _tooltip->SetActive(true);
    tween::Pop(*_tooltipPanel, 1.3f, 0.6f);
    _tooltipTf->_text = Tr(step.m_id);
    // Each step needs an entry in _arrowTargets, even if it is unset, since at() throws on a
    // missing key.
    _lastArrow = _arrowTargets.at(step.m_id);
    if (_lastArrow) _lastArrow->SetActive(true);
    Invoke("HideTooltip", &TutorialBasecamp::HideTooltip, step.m_timeStayOpen);
    GameAnalitycs::Instance().LogEvent(fmt::format("tutorialBasecamp_{}_{}", _categoryTutorial, _currentStep));
}

void TutorialBasecamp::HideTooltip() {
    _tooltip->SetActive(false);
    HideArrow();
    // This pause comes on top of the next step's own opening delay: at the default 1 second each,
    // two seconds pass between tooltips.
    Invoke("SelectNextStep", &TutorialBasecamp::SelectNextStep, CurrentStep()->m_timeOpenNext);
}

void TutorialBasecamp::HideArrow() {
    if (_lastArrow) _lastArrow->SetActive(false);
}

void TutorialBasecamp::SetCategoryComplete() {
    SaveAndLoad::Instance().Save(CompleteIdentifier(_categoryTutorial), true);
}

}  // namespace KQ
