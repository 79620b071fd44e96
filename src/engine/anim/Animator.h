#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"

namespace engine {

class MultiPositionConstraint;

/// A movement, as the posture at each moment after its start.
using Clip = std::function<Posture(float seconds)>;

/// Where a wrist or an ankle should be, in the world.
struct IkGoal {
    float weight = 0;
    Vec3 position{0};
    std::optional<Quat> rotation;  ///< of the hand or foot; without one it stays as the clip has it
    Vec3 pole{0};                  ///< the way the elbow or knee points, in the figure's space
};

/// Poses the Skeleton of its object once a frame: first the clip, then the constraints, then the goals.
class Animator : public Component {
public:
    std::vector<Ref<MultiPositionConstraint>> _constraints;
    /// Runs just before the goals are solved, to set them.
    std::function<void()> _onIk;
    IkGoal _leftHand{.pole = {-0.6f, -0.6f, -0.5f}};
    IkGoal _rightHand{.pole = {0.6f, -0.6f, -0.5f}};
    IkGoal _leftFoot{.pole = {-0.15f, 0.2f, 1}};
    IkGoal _rightFoot{.pole = {0.15f, 0.2f, 1}};
    Vec3 _lookPosition{0};
    float _lookWeight = 0;
    float _fadeSeconds = 0.2f;  ///< from one clip to the next

    /// Adds a clip and the boolean of the same name that starts it. The first one added plays from the beginning.
    void AddClip(std::string name, Clip clip);
    /// The first clip whose boolean is set plays; with none set the current one goes on. An unknown name throws.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    const std::string& CurrentClip() const { return _states.at(_current).name; }

    /// Moves on by `seconds` and poses the figure. The engine does this; a builder may, to leave the figure posed.
    void Advance(float seconds);

private:
    struct State {
        std::string name;
        Clip clip;
        bool wanted = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    size_t IndexOf(std::string_view name) const;
    void PlayClips(float seconds);
    void SolveGoals(Skeleton& skeleton) const;

    std::vector<State> _states;
    size_t _current = 0;
    float _clipTime = 0;
    Posture _posture;
    std::optional<Posture> _fadingFrom;
};

}  // namespace engine
