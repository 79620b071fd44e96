/*
 * Extends a spline road by a batch of random points, each reckoned from the one before. Clearing
 * the holder does not reset the last point, so repeated presses carry on until _mapSize is
 * reached.
 */
#include "game/tracktools/MapEditorV2.h"

#include "engine/geometry/TrackSurfaces.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"

namespace KQ {
using namespace engine;

void MapEditorV2::GenerateRandomMap() {
    if (!_mapEditorHolder) {
        Log::Error("MapEditorV2 could not generate a map: _mapEditorHolder is not set; give it an object of the scene");
        return;
    }
    RemoveOldElements();
    BuildNewMap();
}

void MapEditorV2::RemoveOldElements() {
    for (const Ref<Object>& child : _mapEditorHolder->Children()) child->Destroy();
}

void MapEditorV2::BuildNewMap() {
    for (int steps = CurvesAPress; steps > 0; --steps) {
        if (_lastPointCreated.x >= _mapSize) return;
        const int a = Random().RangeInt(_distanceBetweenPointsMin, _distanceBetweenPointsMax);
        const int b = Random().RangeInt(_heightBetweenPointsMin, _heightBetweenPointsMax);
        // With the default ranges x grows by 36 to 40 and y by 75 to 79, since RangeInt leaves out
        // its upper bound.
        _lastPointCreated = {_lastPointCreated.x + _startLine.x + static_cast<float>(a),
                             _lastPointCreated.y + _startLine.y + static_cast<float>(b), 2};
        AddCurve(_lastPointCreated);
        // Without a road each further step would only log the same error.
        if (!_startSpline) return;
    }
}

void MapEditorV2::AddCurve(Vec3 thisPointCoor) {
    if (!_startSpline) {
        Log::Error("MapEditorV2 could not add a curve: _startSpline is not set; give it the spline road of the scene");
        return;
    }
    _startSpline->AddCurve(thisPointCoor, AxisY);
}

}  // namespace KQ
