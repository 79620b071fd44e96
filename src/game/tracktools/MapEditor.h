#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/geometry/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/Table.h"

namespace engine {
class Object;
}

/// One row of the track element catalogue. Its name is also the name of the element's template.
class MapElement {
public:
    std::string _name;
    int _size = 0;      ///< the number in the name: metres, or a variant number
    int _scramble = 0;  ///< 0 (few long pieces) to 3 (many short ones)
    int _softness = 0;  ///< 0 (the smallest bumps and ramps) to 4 (the largest)
    std::string _family;
    bool _gameObjectExist = false;  ///< false for gaps and falls, which are laid without a template
};

/// The track element catalogue: 432 rows in 18 families, always in the same order.
std::vector<MapElement> MapElementCatalogue();
/// The names that need a template, each once, in catalogue order.
std::vector<std::string> MapElementTemplateNames();

/// Lays a random track along x, chunk by chunk, from the catalogue's elements: each chunk by its own family weights,
/// softness, scramble, gaps, falls and forced elements. The board's buttons call the public operations.
class MapEditor : public engine::Component {
public:
    /// The families that the weights share out, in the order of their ranges.
    static constexpr std::array<const char*, 17> WeightedFamilies{
        "straightLine", "ramp", "doubleRamp", "bump", "hole",    "decent",         "climb",       "u",
        "gap",          "fall", "plateforme", "loop", "bascule", "equilibrumPath", "fallingPath", "wellPath",
        "doublePath"};
    /// Forced into a chunk by its counts, in this order, one a turn.
    static constexpr std::array<const char*, 6> SpecialFamilies{"loop",        "bascule",  "equilibrumPath",
                                                                "fallingPath", "wellPath", "doublePath"};
    /// Turns that a chunk may take before it is refused as one that never reaches its length.
    static constexpr int MostTurnsInChunk = 1000;

    engine::Ref<engine::Object> _startMapPoint;    ///< the first attach point of every track, and the base of placing
    engine::Ref<engine::Object> _mapEditorHolder;  ///< parent of what is laid; emptied by every generation
    engine::Ref<engine::Object> _mapEditorElementsOriginal;  ///< parent of the templates, one child a name
    engine::Ref<engine::Object> _mapEditorBoard;

    // Weights in percent of each family, one entry a chunk, in the order of WeightedFamilies.
    std::vector<int> _straightLine{12, 11, 11, 11, 11};
    std::vector<int> _ramp{11, 12, 11, 11, 11};
    std::vector<int> _doubleRamp{11, 12, 11, 11, 11};
    std::vector<int> _bump{11, 12, 11, 11, 11};
    std::vector<int> _hole{11, 12, 11, 11, 11};
    std::vector<int> _decent{11, 11, 11, 11, 11};
    std::vector<int> _climb{11, 12, 11, 11, 11};
    std::vector<int> _u{11, 12, 11, 11, 11};
    std::vector<int> _gap{11, 12, 11, 11, 11};
    std::vector<int> _fall{11, 12, 11, 11, 11};
    std::vector<int> _plateforme{11, 12, 11, 11, 11};
    std::vector<int> _loop{11, 12, 11, 11, 11};
    std::vector<int> _bascule{11, 12, 11, 11, 11};
    std::vector<int> _equilibrumPath{11, 12, 11, 11, 11};
    std::vector<int> _fallingPath{11, 12, 11, 11, 11};
    std::vector<int> _wellPath{11, 12, 11, 11, 11};
    std::vector<int> _doublePath{11, 12, 11, 11, 11};

    // General settings, one entry a chunk.
    std::vector<bool> _pathConfi1OnlyInChunk;  ///< a family that the catalogue lacks: such a chunk is refused
    std::vector<bool> _jumpChainOnlyInChunk;   ///< the chunk is made of jump chains; wins over the flag above
    // Counts of forced elements: 0 is none, 1 or more is exactly one.
    std::vector<int> _loopExistInChunk;
    std::vector<int> _basculeExistInChunk;
    std::vector<int> _equilibrumPathExistInChunk;
    std::vector<int> _fallingPathExistInChunk;
    std::vector<int> _wellPathExistInChunk;
    std::vector<int> _doublePathExistInChunk;
    std::vector<int> _scrambleByChunks;  ///< 0 to 3
    std::vector<int> _softnessByChunks;  ///< 0 to 4
    float _terrainLength = 1000;         ///< metres
    int _chunks = 5;

    // Gaps and falls, one entry a chunk, in metres.
    std::vector<float> _maxGapLength;  ///< along x, for gaps and falls
    std::vector<float> _minGapLength;
    std::vector<float> _maxFallLength;  ///< the drop of a fall
    std::vector<float> _minFallLength;

    /// The templates by element name; the children of the template holder join them when the scene starts.
    KQ::Table<engine::Ref<engine::Object>> _elements;

    /// Clears the track and lays a new one. A failure is logged, and what was laid stays until the next.
    void GenerateRandomMap();
    void OpenCloseMapEditorBoard();
    /// Writes each chunk's weight total to the log, which should be 100.
    void CheckNewBalanceProbabilities();

    engine::Vec3 CurrentAttachPoint() const { return _currentAttachPoint; }
    float CurrentChunkLength() const { return _currentChunkLength; }

    // The steps of a generation, open to tests of their draws.
    std::string PickupRandomElementFamily() const;
    std::string SearchRandomElementBy(const std::string& family, int softness, int scramble) const;
    static int GetNuance5(int softness);
    static int GetNuance4(int scramble);
    void SetupProbabilitiesElements();
    const KQ::Table<std::array<float, 2>>& Ranges() const { return _probabilitiesRangeByElementFamily; }
    void SetCurrentChunk(int chunk) { _currentChunk = chunk; }

private:
    void Start() override;

    void Setup();
    void SetupElementsCollection();
    void PrepareChunks();

    void ResetChunks();
    void RemoveOldElements();
    void BuildNewMap();
    void Alterate_probabilitiesByElementFamily();
    void CreateChunk(int chunk);
    void AddElement(const std::string& elementName, const std::string& family);
    void CreateGap();
    void CreateFall();

    const std::vector<int>& WeightsOf(size_t family) const;
    const std::vector<int>& CountsOf(size_t special) const;

    KQ::Table<float> _probabilitiesByElementFamily;  ///< of the current chunk
    KQ::Table<std::array<float, 2>> _probabilitiesRangeByElementFamily;
    std::array<std::vector<bool>, 6> _createdInChunk;  ///< in the order of SpecialFamilies
    float _chunkLength = 0;                            ///< metres at which a chunk ends
    engine::Vec3 _currentAttachPoint{-1};              ///< an x of exactly -1 is unset: the start point is taken
    std::vector<MapElement> _mapElements;
    int _currentChunk = 0;
    float _currentChunkLength = 0;
};

/// A button's way to the balance check of whichever generator is in the scene.
class CheckProbabilities : public engine::Component {
public:
    void CheckNewBalanceProbabilities();
};
