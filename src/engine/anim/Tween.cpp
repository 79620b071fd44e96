/*
 * Moves tweens forward and lets handles change them. The Tweens system's list owns each State,
 * while a Tween holds only a weak pointer, so a handle stops working once its state is dropped. In
 * its two phases the system drops ended states, then calls Advance, which turns elapsed time into
 * a parameter and passes it to the track. The setters go through Edit, which skips a dead tween
 * and returns a copy of the handle so that calls chain.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

struct Tween::State {
    bool IsAlive() const { return !ended && target; }

    bool IsAtEnd() const {
        // Summed float steps may fall just short of the end. With 0.5 seconds and 2 loops, the end
        // counts as reached from 0.99999 on.
        constexpr double Rounding = 1e-5;
        return loops != Forever && elapsed + Rounding >= double{seconds} * loops;
    }

    /// The track's parameter at the present time.
    float Progress() const {
        const double cycles = seconds > 0 ? std::max(elapsed, 0.0) / seconds : 1;
        // With 0.5 seconds a loop and 0.6 elapsed, cycles is 1.2, so loop is 1 and within is 0.2.
        // Yoyo then eases 0.8, and incremental adds 1 to the eased 0.2. At the end the last loop
        // is held at 1, as the plain division would already begin another loop.
        const int loop = IsAtEnd() ? loops - 1 : static_cast<int>(cycles);
        const float within = IsAtEnd() ? 1 : static_cast<float>(cycles - loop);
        if (loopType == LoopType::Yoyo && loop % 2 == 1) return Eased(ease, 1 - within);
        return Eased(ease, within) + (loopType == LoopType::Incremental ? loop : 0);
    }

    void Advance(float step) {
        elapsed += step;
        // The track is left alone during the delay, so it doesn't read its start value yet.
        if (elapsed < 0) return;
        // A step that throws would throw again every frame: it ends the tween.
        bool applied = false;
        Guard(target.Get(), "a tween's step", [&] {
            track->Apply(Progress());
            applied = true;
        });
        // The step may itself have killed the tween, so an `ended` set meanwhile is kept.
        ended = ended || !applied;
        if (ended || !IsAtEnd()) return;

        (keptAfterEnd ? paused : ended) = true;
        // The flags are set first, so a callback that calls Play on a kept tween isn't overruled
        // afterwards.
        if (onComplete) Guard(target.Get(), "a tween's completion", onComplete);
    }

    // The check lets Abandon run at most once, and not after the target is gone.
    void Kill() {
        if (!IsAlive()) return;
        ended = true;
        track->Abandon();
    }

    // Tween's constructor fills the first three fields by position, so their order matters.
    Ref<Entity> target;
    std::unique_ptr<TweenTrack> track;
    float seconds = 0;
    double elapsed = 0;  ///< negative during the delay
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Phase phase = Phase::Tweens;
    std::function<void()> onComplete;
    bool keptAfterEnd = false;
    bool paused = false;
    bool ended = false;
};

namespace {

class Tweens : public System {
public:
    /// In order of creation, so that of two tweens on one value the later one wins.
    std::vector<std::shared_ptr<Tween::State>> all;

private:
    void Run(Phase phase) override {
        if (phase != Phase::Tweens && phase != Phase::StepTweens) return;
        std::erase_if(all, [](const auto& tween) { return !tween->IsAlive(); });
        // Tweens that callbacks start meanwhile begin with the next round.
        for (size_t i = 0, count = all.size(); i < count && Time::Scale() > 0; ++i) {
            Tween::State& tween = *all[i];
            if (tween.phase == phase && !tween.paused && tween.IsAlive()) tween.Advance(Time::Delta());
        }
    }
};

}  // namespace

Tween::Tween(Entity& target, std::unique_ptr<TweenTrack> track, float seconds) {
    // A negative length becomes 0, and such a tween finishes in its first step.
    _state = GetSystem<Tweens>().all.emplace_back(new State{target, std::move(track), std::max(seconds, 0.f)});
}

Tween Tween::Edit(const std::function<void(State&)>& change) const {
    if (IsAlive()) change(*_state.lock());
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([=](State& state) { state.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    // Overwrites the elapsed time. After Delay(0.5), steps of 0.2 give -0.3, -0.1 and 0.1, and the
    // third is the first to be applied.
    return Edit([=](State& state) { state.elapsed = -std::max(seconds, 0.f); });
}

Tween Tween::Loops(int count, LoopType type) const {
    return Edit([=](State& state) {
        state.loops = count < 0 ? Forever : std::max(count, 1);
        state.loopType = type;
    });
}

Tween Tween::From() const {
    return Edit([](State& state) { state.track->MakeFrom(); });
}

Tween Tween::Relative() const {
    return Edit([](State& state) { state.track->MakeRelative(); });
}

Tween Tween::InPhysicsStep() const {
    return Edit([](State& state) { state.phase = Phase::StepTweens; });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return Edit([&](State& state) { state.onComplete = std::move(action); });
}

Tween Tween::KeepAfterEnd() const {
    return Edit([](State& state) { state.keptAfterEnd = true; });
}

Tween Tween::Play() const {
    return Edit([](State& state) { state.paused = false; });
}

Tween Tween::Pause() const {
    return Edit([](State& state) { state.paused = true; });
}

// Applies the value at once, even while paused, but leaves the end and its callback to the next
// Advance.
Tween Tween::JumpTo(float seconds) const {
    return Edit([=](State& state) {
        state.elapsed = seconds;
        state.track->Apply(state.Progress());
    });
}

void Tween::Kill() const {
    Edit(&State::Kill);
}

bool Tween::IsAlive() const {
    const auto state = _state.lock();
    return state && state->IsAlive();
}

void tween::Kill(const Entity& target) {
    // Killing only marks the states. They leave the list in the next round, so a callback may kill
    // during Run without shifting its indices.
    for (const auto& state : GetSystem<Tweens>().all) {
        if (state->target == &target) state->Kill();
    }
}

bool tween::IsTweening(const Entity& target) {
    return std::ranges::any_of(GetSystem<Tweens>().all, [&](const auto& state) {
        // A tween still in its delay counts, a paused one doesn't.
        return state->target == &target && state->IsAlive() && !state->paused;
    });
}

}  // namespace engine
