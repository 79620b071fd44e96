/*
 * Runs one frame of the world. Tick advances the clock, then takes the systems through their
 * phases and the components through their hooks in a fixed order, with as many physics steps as
 * the elapsed time calls for. New components wait in _toStart until RunStarts starts them and
 * enters them in the three hook lists, which RunHook thins out and calls. Queued disposals are
 * carried out after the frame has been presented.
 */
#include <algorithm>
#include <utility>

#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {

void World::Tick(float realSeconds) {
    AdvanceClock(realSeconds);
    RunPhase(Phase::Input);
    RunPhysicsSteps();
    RunPhase(Phase::Interpolation);
    RunHook(_updates, &Component::Hooks::update, &Component::Update, "Update");
    RunPhase(Phase::DelayedCalls);
    RunPhase(Phase::Routines);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    RunHook(_lateUpdates, &Component::Hooks::lateUpdate, &Component::LateUpdate, "LateUpdate");
    RunPhase(Phase::Cameras);
    RunPhase(Phase::Presentation);
    RunDisposals();
    RunPhase(Phase::EndOfFrame);
    // A scene that has just arrived sets itself up before it is first drawn.
    RunStarts();
}

void World::AdvanceClock(float realSeconds) {
    // Caps a long stall so that it cannot demand a long run of physics steps, and turns a negative
    // time into zero.
    _clock.unscaledDelta = std::clamp(realSeconds, 0.f, LongestFrame);
    _clock.delta = _clock.unscaledDelta * _clock.scale;
    _clock.unscaledNow += _clock.unscaledDelta;
    _clock.now += _clock.delta;
    _clock.unsimulated += _clock.delta;
    ++_clock.frames;
}

void World::RunPhysicsSteps() {
    RunStarts();
    constexpr double Rounding = 1e-7;
    // With a step of 0.02 and 0.05 unsimulated, two steps run and 0.01 is left for the next frame.
    // The tolerance lets a sum of deltas that falls a hair short still count as a whole step.
    while (_clock.scale > 0 && _clock.unsimulated + Rounding >= _clock.fixedStep) {
        _clock.unsimulated -= _clock.fixedStep;
        _clock.inStep = true;
        RunPhase(Phase::BeforeStep);
        RunHook(_fixedUpdates, &Component::Hooks::fixedUpdate, &Component::FixedUpdate, "FixedUpdate");
        RunPhase(Phase::StepTweens);
        RunPhase(Phase::Simulation);
        RunPhase(Phase::Contacts);
        _clock.inStep = false;
    }
}

void World::RunPhase(Phase phase) {
    // By index, because one system may bring another into being.
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->Run(phase);  // NOLINT(modernize-loop-convert)
}

void World::RunStarts() {
    while (!_toStart.empty()) {
        // The queue is emptied before its batch runs, so a component queued during a Start lands
        // in a fresh list, which the outer loop picks up.
        for (const Ref<Component>& component : std::exchange(_toStart, {})) {
            if (!component || !component->_running || component->_started) continue;
            // Set before the call, so that a second entry for the same component is skipped.
            component->_started = true;
            Guard(component.Get(), "Start", [&] { component->Start(); });
            _fixedUpdates.push_back(component);
            _updates.push_back(component);
            _lateUpdates.push_back(component);
        }
    }
}

void World::RunHook(Components& list, bool Component::Hooks::*wanted, void (Component::*hook)(), const char* name) {
    // Has to come before the loop below, because starting a component appends to the very list
    // that is walked there.
    RunStarts();
    std::erase_if(list,
                  [wanted](const Ref<Component>& component) { return !component || !(component->_hooks.*wanted); });
    for (const Ref<Component>& member : list) {
        Component& component = *member;
        // A component that is not running is passed over but keeps its place in the list.
        if (component._running) Guard(&component, name, [&] { (component.*hook)(); });
    }
}

void World::RunDisposals() {
    while (!_toDispose.empty()) {
        for (const Ref<Entity>& entity : std::exchange(_toDispose, {})) {
            if (entity) entity->Dispose();
        }
    }
}

}  // namespace engine
