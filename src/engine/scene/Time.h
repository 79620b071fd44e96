#pragma once

/// The clock of the current world, in seconds.
namespace engine::Time {

/// Scaled time since the world began.
double Now();
/// The scaled length of this frame; inside a physics step, the length of the step.
float Delta();
double UnscaledNow();
float UnscaledDelta();
long FrameCount();

/// 0 holds physics, delayed calls and tweens.
float Scale();
void SetScale(float scale);

float FixedStep();
void SetFixedStep(float seconds);
/// How far this frame lies between the last physics step and the next, 0..1.
float StepFraction();

}  // namespace engine::Time
