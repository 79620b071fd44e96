#pragma once

#include <map>
#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Label;
}

namespace KQ {

struct TutotrialStepData {
    std::string m_id;          ///< the key of its text, and of its arrow
    float m_timeStayOpen = 5;  ///< seconds
    float m_timeOpenNext = 1;  ///< seconds before it opens, and again after it has closed
};

/// Teaches each screen of the basecamp once, with a series of timed tooltips. A series that was cut short goes on at
/// the next visit.
class TutorialBasecamp : public engine::Component {
public:
    std::map<std::string, engine::Ref<engine::Object>> _arrowTargets;  ///< by step; unset for no arrow
    engine::Ref<engine::Object> _tooltip, _tooltipPanel;
    engine::Ref<engine::Label> _tooltipTf;
    engine::Ref<engine::Object> _story;  ///< no step opens while the player is reading this

    /// True if the outfit screen is still to be taught, which then begins.
    bool CheckAtLaunch() { return Check("suit"); }
    void CheckAtMission() { Check("mission"); }
    void CheckAtBike() { Check("bike"); }
    void CheckAtWeapon() { Check("weapon"); }

    /// From then on no check starts anything.
    void SetTutorialBasecampComplete();
    bool CheckTutorialBasecampCompleted();

private:
    bool Check(const std::string& category);
    void StartTutorialCategory(const std::string& cat);
    void SelectNextStep();
    void LaunchTutorialStep();
    void HideTooltip();
    void HideArrow();
    void SetCategoryComplete();
    /// Null once the category is through.
    const TutotrialStepData* CurrentStep() const;

    std::string _categoryTutorial = "suit";
    int _currentStep = 0;
    engine::Ref<engine::Object> _lastArrow;
    bool _tutorialBasecampComplete = false;
};

}  // namespace KQ
