#pragma once

#include <string>
#include <vector>

#include "engine/geometry/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/Table.h"

namespace engine {
class Object;
}

namespace KQ {

class TerrainElevationProfil {
public:
    float _climbDescentForce = 5;
    float _elevationPoints = 10;
    float _elevationPointsVariation = 2;
};

class TerrainSharpnessProfil {
public:
    float _spaceBetweenPoints = 10;
    float _spaceBetweenPointsVariation = 2;
};

/// Lays the control points of a 2.5D terrain from left to right, climbing, descending or around one level, with the
/// spacing and jitter of named profiles or of its own values. An end marker closes the row.
class MapWaveTerrainCreator : public engine::Component {
public:
    enum class TerrainElevation { free, extremSoft, ultraSoft, megaSoft, verySoft, soft, medium, hard, veryHard };
    enum class TerrainSharpness {
        free,
        extremRound,
        ultraRound,
        megaRound,
        veryRound,
        round,
        medium,
        sharpen,
        verySharpen
    };
    enum class TerrainType { CLIMB, DESCENT, FLAT };

    static const std::vector<const char*>& ElevationNames();  ///< in the order of TerrainElevation
    static const std::vector<const char*>& SharpnessNames();
    static const std::vector<const char*>& TypeNames();

    TerrainElevation _terrainElevation = TerrainElevation::free;
    TerrainSharpness _terrainSharpness = TerrainSharpness::free;
    TerrainType _terrainType = TerrainType::FLAT;
    float _climbDescentForce = 5;  ///< most of the random extra rise or drop of each point
    engine::Ref<engine::Object> _pointsHolder;
    float _terrainLength = 200;  ///< metres
    float _spaceBetweenPoints = 10;
    float _spaceBetweenPointsVariation = 2;
    float _elevationPoints = 10;  ///< each point's rise or drop, or the level of a flat row
    float _elevationPointsVariation = 2;
    engine::Ref<engine::Object> _pointModel;  ///< carries a bezier control point
    engine::Ref<engine::Object> _lastPoint;   ///< the end marker

    /// A longer row is refused: each point is an object, and the terrain is shaped through all of them.
    static constexpr int MostPoints = 10000;

    MapWaveTerrainCreator();

    void UpdateCOnfiguration();
    void GenerateTerrain();

    const std::vector<engine::Vec3>& Points() const { return _pointsSerieVirtual; }
    const std::vector<engine::Ref<engine::Object>>& PointObjects() const { return _pointsSerieOnMap; }
    int TotalNumberOfPoint() const { return _totalNumberOfPoint; }

private:
    void UpdateValuesTerrainElevationProfile();
    void UpdateValuesTerrainSharpnessProfile();
    void ResetPointsOnMap();
    /// `_terrainLength` / `_spaceBetweenPoints`, truncated; 0 if that is no number or too many.
    int PointCount() const;
    /// False if a point could not be shaped, which ends the generation.
    bool AddPoints();
    engine::Vec3 GetNewPointCoordinate();
    bool ManageHandles(engine::Object& newPoint);

    float _lastX = 0;
    float _lastY = 0;
    std::vector<engine::Vec3> _pointsSerieVirtual;
    std::vector<engine::Ref<engine::Object>> _pointsSerieOnMap;
    int _totalNumberOfPoint = 0;
    KQ::Table<TerrainElevationProfil> _terrainElevationProfil;
    KQ::Table<TerrainSharpnessProfil> _terrainSharpnessProfil;
};

/// Makes every falling floor tile in the scene take the place where it stands now as the one that a reset restores.
class MapBuildElementFixer : public engine::Component {
public:
    void FixeElements();
};

}  // namespace KQ
