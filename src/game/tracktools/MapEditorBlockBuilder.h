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

namespace KQ_MAPEDITOR {

class MapEditorV2_slot;

/// Builds a side-on block map in three passes: a row of ground blocks, walls and vertical paths, each entry on the last
/// exit with a random gap and step between, and then, 0.5 s and 1 s later, shapes in the slots that the blocks carry.
class MapEditorBlockBuilder : public engine::Component {
public:
    /// Blocks that pass 1 may place before it gives up on a map that does not reach its length.
    static constexpr int MostBlocks = 2000;

    bool _pass2Enable = true;
    bool _pass3Enable = true;
    float _fillRatePass2 = 1;  ///< chance, 0 to 1, that a slot visited for "pass2" gets a shape
    float _fillRatePass3 = 1;
    engine::Ref<engine::Object> _terrainHolder;  ///< parent of the blocks; emptied by every clear
    float _mapLength = 500;                      ///< metres: blocks are added while the last exit lies short of it
    float _elevationChance = 0.5f;
    float _elevationMin = -100;  ///< metres, of the step between blocks
    float _elevationMax = 100;
    float _gapChance = 0.5f;
    float _gapMin = 0;  ///< metres
    float _gapMax = 100;
    int _maxVerticalPath = 1;  ///< in one map
    /// "ground", "wall", "verticalPathDown" and "verticalPathUp", each with its templates: entry first child, exit
    /// second.
    KQ::Table<std::vector<engine::Ref<engine::Object>>> _elements_pass1;

    void BuildMap();
    void ClearMap();
    float GetFillRatePass2() const { return _fillRatePass2; }
    float GetFillRatePass3() const { return _fillRatePass3; }

    // The passes and their steps, open to tests.
    void Build_pass1();
    void Build_pass2();
    void Build_pass3();
    std::string Pass1ChooseElement();

    int CurrentVerticalPathNumber() const { return _currentVerticalPathNumber; }
    float CurrentMapLength() const { return _currentMapLength; }
    const std::string& LastType() const { return _lastPass1TypeChoosen; }

private:
    void CreateElementPass1();
    void PlaceElementAfterLastPosition(engine::Object& go);
    void UpdateAndRemoveMapEditorV2_slotList();
    void UpdateMapEditorV2_slotList();

    int _currentVerticalPathNumber = 0;
    float _currentMapLength = 0;
    engine::Vec3 _pass1_lastPositionKnown{0};
    std::string _lastPass1TypeChoosen;
    std::string _currentPass1TypeChoosen;
    std::vector<engine::Ref<MapEditorV2_slot>> _mapEditorV2_slotList;
};

/// A place in a block or shape where a later pass may put a shape.
class MapEditorV2_slot : public engine::Component {
public:
    bool _pass2Possible = false;
    bool _pass3Possible = false;
    /// "pass2" and "pass3", each with the shapes that this slot may get. A shape's root carries its mesh.
    KQ::Table<std::vector<engine::Ref<engine::Object>>> _elements_pass2;

    void UpdateFillRate(float fillRatePass2, float fillRatePass3);
    /// One visit by a pass: the first marks the slot, and may put a shape in it.
    void GeneratePass();
    /// Frees the slot for the next pass; a shape in it stays.
    void ResetGame();

    bool IsOccupied() const { return _occupied; }
    float FillRatePass2() const { return _fillRatePass2; }
    float FillRatePass3() const { return _fillRatePass3; }

private:
    void Start() override;
    void GenerateShape(const std::string& passType);
    void PlaceObject(engine::Object& element);

    bool _occupied = false;
    engine::Ref<MapEditorBlockBuilder> _mapEditorBlockBuilder;
    float _fillRatePass2 = 0;
    float _fillRatePass3 = 0;
};

}  // namespace KQ_MAPEDITOR
