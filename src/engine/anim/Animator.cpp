/*
 * Poses each enabled Animator's figure once in the Animation phase. Advance works out _posture
 * from the clips, writes it to the Skeleton, and then lets the constraints, _onIk and the look and
 * limb goals adjust the bones. Each stage starts from the pose that the one before it left, so
 * their order decides the result.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/InverseKinematics.h"
#include "engine/anim/MultiPositionConstraint.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Log.h"
#include "engine/scene/RefList.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr Vec2 NeckLimits{55, 75};  ///< degrees of nodding and of turning

class Animators : public System {
public:
    RefList<Animator> enabled;

private:
    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        enabled.ForEach(
            [](Animator& animator) { Guard(&animator, "Advance", [&] { animator.Advance(Time::Delta()); }); });
    }
};

}  // namespace

void Animator::AddClip(std::string name, Clip clip) {
    _states.push_back({std::move(name), std::move(clip)});
}

void Animator::SetBool(std::string_view name, bool value) {
    _states[IndexOf(name)].wanted = value;
}

bool Animator::GetBool(std::string_view name) const {
    return _states[IndexOf(name)].wanted;
}

void Animator::Advance(float seconds) {
    Skeleton& skeleton = *Owner().Get<Skeleton>();
    PlayClips(seconds);
    // Sets the rotation of every bone anew, so the turns that the goals made last frame do not
    // build up.
    skeleton.Assume(_posture);
    for (const Ref<MultiPositionConstraint>& constraint : _constraints) constraint->Apply();
    if (_onIk) _onIk();
    SolveGoals(skeleton);
}

void Animator::OnEnable() {
    GetSystem<Animators>().enabled.Add(*this);
}

void Animator::OnDisable() {
    GetSystem<Animators>().enabled.Remove(*this);
}

size_t Animator::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &State::name);
    if (found == _states.end()) Fail("{} has no clip \"{}\": add it with AddClip", Path(), name);
    return found - _states.begin();
}

void Animator::PlayClips(float seconds) {
    // Without clips _posture stays as it is, and the constraints and goals still run on it.
    if (_states.empty()) return;
    const size_t wanted = std::ranges::find(_states, true, &State::wanted) - _states.begin();
    if (wanted < _states.size() && wanted != _current) {
        _current = wanted;
        _clipTime = 0;
        // The fade starts from the last posture, even one that was itself half blended, so a
        // switch during a fade does not jump.
        _fadingFrom = _posture;
    }
    _clipTime += seconds;
    _posture = _states[_current].clip(_clipTime);
    // Ending the fade before the blend lets a _fadeSeconds of 0 switch at once, without giving
    // smoothstep two equal edges.
    if (_clipTime >= _fadeSeconds) _fadingFrom.reset();
    if (_fadingFrom) _posture = Lerp(*_fadingFrom, _posture, glm::smoothstep(0.f, _fadeSeconds, _clipTime));
}

void Animator::SolveGoals(Skeleton& skeleton) const {
    if (_lookWeight > 0) TurnTowards(skeleton[Bone::Head], _lookPosition, NeckLimits, _lookWeight);

    const auto solve = [&](const IkGoal& goal, Bone tip, bool jointLeads) {
        if (goal.weight <= 0) return;
        const TwoBoneChain chain{skeleton[ParentOf(ParentOf(tip))], skeleton[ParentOf(tip)], skeleton[tip], jointLeads};
        SolveTwoBone(chain, goal.position, Owner().Rotation() * goal.pole, goal.weight);
        // The tip turns last, because turning the two bones above carries it along.
        if (goal.rotation) chain.tip.SetRotation(Lerp(chain.tip.Rotation(), *goal.rotation, goal.weight));
    };
    solve(_leftHand, Bone::LeftHand, false);
    solve(_rightHand, Bone::RightHand, false);
    solve(_leftFoot, Bone::LeftFoot, true);
    solve(_rightFoot, Bone::RightFoot, true);
}

}  // namespace engine
