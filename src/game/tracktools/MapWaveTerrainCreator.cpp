/*
 * Lays a row of bezier control points whose spacing and height are drawn at random around
 * configured values. UpdateCOnfiguration copies the chosen named profiles into the working fields,
 * and GenerateTerrain reads only those fields, so a newly chosen profile takes effect only if the
 * copy is made first. Generation removes the old row, computes the point count, then places each
 * point relative to the last and shapes its handles before moving the end marker. The objects and
 * their coordinates are kept in two parallel lists.
 */
#include "game/tracktools/MapWaveTerrainCreator.h"

#include <cmath>

#include "engine/geometry/TrackSurfaces.h"
#include "engine/scene/Find.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"
#include "game/hazards/Floors.h"

namespace KQ {
using namespace engine;

// The enum value is the index into this list, so names and TerrainElevation must keep the same
// order.
const std::vector<const char*>& MapWaveTerrainCreator::ElevationNames() {
    static const std::vector<const char*> names{"free", "extremSoft", "ultraSoft", "megaSoft", "verySoft",
                                                "soft", "medium",     "hard",      "veryHard"};
    return names;
}

const std::vector<const char*>& MapWaveTerrainCreator::SharpnessNames() {
    static const std::vector<const char*> names{"free",  "extremRound", "ultraRound", "megaRound",  "veryRound",
                                                "round", "medium",      "sharpen",    "verySharpen"};
    return names;
}

const std::vector<const char*>& MapWaveTerrainCreator::TypeNames() {
    static const std::vector<const char*> names{"CLIMB", "DESCENT", "FLAT"};
    return names;
}

MapWaveTerrainCreator::MapWaveTerrainCreator() {
    // The climb or drop of each point and its jitter are 2.5 m a rank; the force follows no rule.
    constexpr std::array Forces{0.f, 1.f, 2.f, 3.f, 5.f, 8.f, 10.f, 12.f};
    // Starts at 1 because rank 0 is "free", which gets no profile. Rank 5, "soft", takes
    // Forces[4], a force of 5, and 12.5 for both height and jitter.
    for (size_t rank = 1; rank < ElevationNames().size(); ++rank) {
        const float elevation = 2.5f * static_cast<float>(rank);
        _terrainElevationProfil[ElevationNames()[rank]] = {Forces[rank - 1], elevation, elevation};
    }
    // Each rank sharper brings the points 2.5 m closer, and always 7.5 m more apart than their jitter.
    for (size_t rank = 1; rank < SharpnessNames().size(); ++rank) {
        // Rank 6, "medium", gives spacing 15 and jitter 7.5, so steps run from 7.5 to 22.5 and the
        // points keep going right.
        const float closer = 2.5f * static_cast<float>(rank);
        _terrainSharpnessProfil[SharpnessNames()[rank]] = {30 - closer, 22.5f - closer};
    }
}

void MapWaveTerrainCreator::UpdateCOnfiguration() {
    // "free" has no entry in the profile table, so it must not reach the lookup; the fields then
    // keep their own values.
    if (_terrainElevation != TerrainElevation::free) UpdateValuesTerrainElevationProfile();
    if (_terrainSharpness != TerrainSharpness::free) UpdateValuesTerrainSharpnessProfile();
}

void MapWaveTerrainCreator::UpdateValuesTerrainElevationProfile() {
    const TerrainElevationProfil& profile =
        _terrainElevationProfil.at(ElevationNames().at(static_cast<size_t>(_terrainElevation)));
    _climbDescentForce = profile._climbDescentForce;
    _elevationPoints = profile._elevationPoints;
    _elevationPointsVariation = profile._elevationPointsVariation;
}

void MapWaveTerrainCreator::UpdateValuesTerrainSharpnessProfile() {
    const TerrainSharpnessProfil& profile =
        _terrainSharpnessProfil.at(SharpnessNames().at(static_cast<size_t>(_terrainSharpness)));
    _spaceBetweenPoints = profile._spaceBetweenPoints;
    _spaceBetweenPointsVariation = profile._spaceBetweenPointsVariation;
}

void MapWaveTerrainCreator::GenerateTerrain() {
    // Comes before the checks, so a refused or empty generation still removes the previous row.
    ResetPointsOnMap();
    _totalNumberOfPoint = PointCount();
    if (_totalNumberOfPoint < 1) return;
    if (!_pointModel) {
        Log::Error("MapWaveTerrainCreator could not lay its points: _pointModel is not set; give it a control point");
        return;
    }
    if (!AddPoints()) return;
    if (!_lastPoint) {
        Log::Error("MapWaveTerrainCreator could not close the row: _lastPoint is not set; give it the end marker");
        return;
    }
    // At least one point exists here, since smaller counts returned above. The marker shares the
    // last point's x but lies far below the row.
    _lastPoint->SetPosition({_pointsSerieVirtual.back().x, -500, 0});
    _lastPoint->SetSiblingIndex(std::numeric_limits<size_t>::max());
}

int MapWaveTerrainCreator::PointCount() const {
    const float count = _terrainLength / _spaceBetweenPoints;
    // Zero spacing gives infinity or no number, and a negative quotient is below 1; both mean no
    // points. A length of 200 at spacing 10 gives 20.
    if (!std::isfinite(count) || count < 1) return 0;
    // Mends a count that no int holds, which the cast would leave undefined, and one that would stall the scene.
    if (count >= static_cast<float>(MostPoints) + 1) {
        Log::Error(
            "MapWaveTerrainCreator will not lay {:.0f} points, {} m long at {} m apart: at most {}; shorten "
            "_terrainLength or space the points wider",
            count, _terrainLength, _spaceBetweenPoints, MostPoints);
        return 0;
    }
    return static_cast<int>(count);  // toward zero
}

void MapWaveTerrainCreator::ResetPointsOnMap() {
    for (const Ref<Object>& point : _pointsSerieOnMap) {
        if (point) point->SetActive(false).Destroy();  // hidden at once, so the terrain does not stand on it again
    }
    _pointsSerieOnMap = {};
    _pointsSerieVirtual = {};
    // The next row is reckoned from the origin again, not from the end of the old one.
    _lastX = _lastY = 0;
}

bool MapWaveTerrainCreator::AddPoints() {
    for (int i = 0; i < _totalNumberOfPoint; ++i) {
        Object& point = Clone(*_pointModel);
        point.SetActive(true);
        const Vec3 place = GetNewPointCoordinate();
        point.SetPosition(place);
        if (_pointsHolder) point.SetParent(_pointsHolder, Keep::WorldPose);
        // Recorded before the handles are shaped, so a point that fails there is still removed by
        // the next reset.
        _pointsSerieOnMap.emplace_back(point);
        _pointsSerieVirtual.push_back(place);
        _lastX = place.x;
        _lastY = place.y;
        if (!ManageHandles(point)) return false;
    }
    return true;
}

Vec3 MapWaveTerrainCreator::GetNewPointCoordinate() {
    const float dx = Random().Range(-_spaceBetweenPointsVariation, _spaceBetweenPointsVariation);
    const float x = _lastX + _spaceBetweenPoints + dx;
    float base = _elevationPoints;
    // Climb and descent build on the last height, while a flat row stays around _elevationPoints.
    // From height 30 with the default values, a climb lands between 38 and 47; a flat point lies
    // between 8 and 12.
    if (_terrainType == TerrainType::CLIMB) base = _lastY + Random().Range(0, _climbDescentForce) + _elevationPoints;
    if (_terrainType == TerrainType::DESCENT) base = _lastY - Random().Range(0, _climbDescentForce) - _elevationPoints;
    const float dy = Random().Range(-_elevationPointsVariation, _elevationPointsVariation);
    return {x, base + dy, 0};
}

bool MapWaveTerrainCreator::ManageHandles(Object& newPoint) {
    const Ref<BezierControlPoint> control = newPoint.Get<BezierControlPoint>();
    if (!control) {
        Log::Error("MapWaveTerrainCreator stopped at \"{}\": _pointModel carries no bezier control point; give it one",
                   newPoint.Path());
        return false;
    }
    control->SetHandleType(BezierControlPoint::HandleType::Mirrored);
    // The first handle reaches left by a quarter to half of the nominal spacing: -2.5 to -5 at
    // spacing 10. Only this handle is set here; the mirrored type governs the other.
    const float hx = Random().Range(-0.25f * _spaceBetweenPoints, -0.5f * _spaceBetweenPoints);
    const float hy = Random().Range(-7, 7);
    control->SetHandle1LocalPosition({hx, hy, 0});
    return true;
}

void MapBuildElementFixer::FixeElements() {
    // Run this once the tiles stand in their final places; a tile moved later needs another call.
    for (const Ref<FallingPathDalle>& tile : FindAllOfType<FallingPathDalle>()) tile->SetupFalllingPath();
}

}  // namespace KQ
