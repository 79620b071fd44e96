#pragma once

#include "engine/geometry/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class SplineRoad;
}  // namespace engine

namespace KQ {

/// Extends a spline road by up to eleven random curves a press, each a fixed step and a random one beyond the last.
class MapEditorV2 : public engine::Component {
public:
    static constexpr int CurvesAPress = 11;

    engine::Ref<engine::Object> _mapEditorHolder;  ///< emptied before a new map
    engine::Ref<engine::SplineRoad> _startSpline;  ///< what the curves are added to
    float _mapSize = 1000;                         ///< metres: no curve is added once the last point is this far
    int _distanceBetweenPointsMin = 5;             ///< metres added to each step's x, this one included
    int _distanceBetweenPointsMax = 10;            ///< and this one not
    int _heightBetweenPointsMin = 5;               ///< the same for y
    int _heightBetweenPointsMax = 10;

    void GenerateRandomMap();
    void BuildNewMap();

    engine::Vec3 LastPointCreated() const { return _lastPointCreated; }

private:
    void RemoveOldElements();
    void AddCurve(engine::Vec3 thisPointCoor);

    engine::Vec3 _lastPointCreated{0};   ///< kept for the life of the component: each press goes on from there
    engine::Vec3 _startLine{31, 70, 2};  ///< the fixed part of every step; its z is never read
};

}  // namespace KQ
