#pragma once

namespace engine {

/// The moments of a frame at which systems run, in order. The components' own hooks stand between them.
enum class Phase {
    Input,
    // Start; then for each physics step:
    BeforeStep,
    // FixedUpdate
    StepTweens,
    Simulation,
    Contacts,
    // and after the last step:
    Interpolation,
    // Update
    DelayedCalls,
    Routines,
    Tweens,
    Animation,
    // LateUpdate
    Cameras,
    /// Whatever only follows the finished frame: sound, particles, layout, markers.
    Presentation,
    /// After destroyed objects are gone.
    EndOfFrame,
};

/// A service of the world with one instance, made on first use by GetSystem and gone with the world, after all objects.
class System {
public:
    System() = default;
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    virtual void Run(Phase /*phase*/) {}
};

}  // namespace engine
