#pragma once

#include "engine/geometry/Math.h"

namespace engine {

class Object;

/// Three objects, each the child of the one before and straight down its -y, with a hinge about x in the middle.
struct TwoBoneChain {
    Object& upper;
    Object& lower;
    Object& tip;
    bool jointLeads;  ///< the middle joint sticks out on the bones' +z side, as a knee does; an elbow trails
};

/// Turns the chain so that its tip is at `goal`, or points at it when it is out of reach. The middle joint bends
/// towards the direction `pole`. A `weight` below 1 goes only that share of the way from the present pose.
void SolveTwoBone(const TwoBoneChain& chain, Vec3 goal, Vec3 pole, float weight = 1);

/// The angle in degrees between the sides `a` and `b` of a triangle; 0 or 180 if the three cannot meet.
float AngleBetweenSides(float a, float b, float opposite);

/// The turns about x and y that point +z along `direction`. What lies about straight behind is always reached by
/// turning left, so that a figure does not dither between its shoulders.
Vec2 Bearing(Vec3 direction);

/// Turns the object's +z towards `point` by the share `weight`, within `limits` about its parent's x and y.
void TurnTowards(Object& object, Vec3 point, Vec2 limits, float weight = 1);

}  // namespace engine
