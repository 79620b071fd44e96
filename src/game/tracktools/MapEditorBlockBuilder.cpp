/*
 * Lays template blocks end to end in a row, then has the slots found in the scene draw template
 * shapes for themselves. A build clears the old map, runs pass 1 at once and schedules the two
 * slot passes. Pass 1 hands its state from block to block through the last exit position, the last
 * block type and the map length. Slots copy their fill rates from the builder in Start; until then
 * the rates are 0.
 */
#include "game/tracktools/MapEditorBlockBuilder.h"

#include <fmt/format.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"

namespace KQ_MAPEDITOR {
using namespace engine;

namespace {

// Turns a thrown std::exception into one log line. Nothing is undone: blocks or shapes placed
// before the throw stay, and the rest of the operation is skipped.
template <class Operation>
void Guarded(const char* who, const char* what, Operation operation) {
    try {
        operation();
    } catch (const std::exception& error) {
        Log::Error("{} could not {}: {}", who, what, error.what());
    }
}

const Ref<Object>& PickTemplate(const KQ::Table<std::vector<Ref<Object>>>& templates, const std::string& key,
                                const char* field) {
    const auto found = templates.find(key);
    if (found == templates.end() || found->second.empty())
        Fail("{} has no templates under \"{}\"; give it at least one", field, key);
    // RangeInt leaves out its upper bound, so three templates give index 0, 1 or 2.
    const Ref<Object>& chosen = found->second[Random().RangeInt(0, static_cast<int>(found->second.size()))];
    if (!chosen) Fail("{} holds a template under \"{}\" that is gone", field, key);
    return chosen;
}

}  // namespace

void MapEditorBlockBuilder::BuildMap() {
    Guarded("MapEditorBlockBuilder", "build a map", [this] {
        // Pass 1 continues from the length and exit it finds, so the old state must go first. An
        // exception in pass 1 also skips both Invoke calls below.
        ClearMap();
        if (!_terrainHolder) Fail("_terrainHolder is not set; give it the object that holds the blocks");
        Build_pass1();
        if (_pass2Enable) Invoke("Build_pass2", &MapEditorBlockBuilder::Build_pass2, 0.5f);
        if (_pass3Enable) Invoke("Build_pass3", &MapEditorBlockBuilder::Build_pass3, 1);
    });
}

void MapEditorBlockBuilder::ClearMap() {
    _currentMapLength = 0;
    _currentVerticalPathNumber = 0;
    _pass1_lastPositionKnown = Vec3(0);
    _mapEditorV2_slotList = {};
    if (!_terrainHolder) return;
    for (const Ref<Object>& block : _terrainHolder->Children()) block->Destroy();
}

void MapEditorBlockBuilder::Build_pass1() {
    // The length is the x of the last exit, so blocks that make no headway would keep this loop
    // running; the count ends it before block 2001.
    for (int blocks = 0; _mapLength > _currentMapLength; ++blocks) {
        if (blocks == MostBlocks)
            Fail(
                "pass 1 has placed {} blocks and reached only {} of {} m; give blocks whose exit lies right of "
                "their entry",
                blocks, _currentMapLength, _mapLength);
        CreateElementPass1();
    }
}

std::string MapEditorBlockBuilder::Pass1ChooseElement() {
    // Keeps walls and vertical paths apart: ground follows each of them, and also opens a new
    // builder's first map, when the last type is still empty.
    if (_lastPass1TypeChoosen != "ground") return _currentPass1TypeChoosen = "ground";
    const float r = Random().Range(0, 1);
    Log::Info("MapEditorBlockBuilder Pass1ChooseElement r={}", r);
    // Above 0.8 asks for a vertical path, above 0.6 for a wall, the rest for ground. With
    // _maxVerticalPath at 1, a draw of 0.9 gives a path once and ground after that.
    if (r > 0.8f) {
        if (_currentVerticalPathNumber < _maxVerticalPath) {
            ++_currentVerticalPathNumber;
            return _currentPass1TypeChoosen = Random().Range(0, 1) > 0.5f ? "verticalPathDown" : "verticalPathUp";
        }
        return _currentPass1TypeChoosen = "ground";
    }
    return _currentPass1TypeChoosen = r > 0.6f ? "wall" : "ground";
}

void MapEditorBlockBuilder::CreateElementPass1() {
    const std::string type = Pass1ChooseElement();
    _currentPass1TypeChoosen = type;
    Log::Info("MapEditorBlockBuilder CreateElementPass1 pass1ElementChoosen = {}", type);
    const Object& original = *PickTemplate(_elements_pass1, type, "_elements_pass1");
    Object& block = Clone(original, {.position = original.Position(), .rotation = original.Rotation()});
    block.SetActive(true);
    if (block.ChildCount() < 2) {
        block.Destroy();
        Fail("the block \"{}\" has {} children; its first must be its entry and its second its exit", original.Name(),
             block.ChildCount());
    }
    PlaceElementAfterLastPosition(block);
}

void MapEditorBlockBuilder::PlaceElementAfterLastPosition(Object& go) {
    const Vec3 last = _pass1_lastPositionKnown;
    const Vec3 position = go.Position(), entry = go.Child(0).LocalPosition();
    // Brings the entry onto the last exit, with the template's own x and y left in as an offset.
    // For an unturned, unscaled template at x 0 with its entry at local x -10 and the last exit at
    // 50, the block goes to 60 and its entry to 50.
    go.SetPosition({position.x - entry.x + last.x, position.y - entry.y + last.y, last.z});
    // _lastPass1TypeChoosen still names the previous block here. Ground after a wall or vertical
    // path joins it without gap or step.
    if (_currentPass1TypeChoosen != "ground" || _lastPass1TypeChoosen == "ground") {
        const float gap = Random().Range(0, 1) <= _gapChance ? Random().Range(_gapMin, _gapMax) : 0;
        const float elevation =
            Random().Range(0, 1) <= _elevationChance ? Random().Range(_elevationMin, _elevationMax) : 0;
        go.SetPosition(go.Position() + Vec3(gap, elevation, 0));
    }
    // Read after the move, so that the next block starts from the gap and step too.
    _pass1_lastPositionKnown = go.Child(1).Position();
    go.SetParent(_terrainHolder, Keep::WorldPose);
    _currentMapLength = _pass1_lastPositionKnown.x;
    _lastPass1TypeChoosen = _currentPass1TypeChoosen;
}

void MapEditorBlockBuilder::Build_pass2() {
    Guarded("MapEditorBlockBuilder", "run pass 2", [this] {
        // The list is empty after ClearMap, so in a fresh build this only collects slots. A
        // repeated pass 2 first destroys the owners of the slots listed before.
        UpdateAndRemoveMapEditorV2_slotList();
        Log::Info("GeneratePass Build_pass2 _mapEditorV2_slotList.Length = {}", _mapEditorV2_slotList.size());
        for (const Ref<MapEditorV2_slot>& slot : _mapEditorV2_slotList) {
            if (slot) slot->GeneratePass();
        }
    });
}

void MapEditorBlockBuilder::Build_pass3() {
    Guarded("MapEditorBlockBuilder", "run pass 3", [this] {
        // Slots visited in pass 2 are still marked and return at once, so this pass serves those
        // that came since, such as slots inside pass 2 shapes.
        UpdateMapEditorV2_slotList();
        for (const Ref<MapEditorV2_slot>& slot : _mapEditorV2_slotList) {
            if (slot) slot->GeneratePass();
        }
    });
}

void MapEditorBlockBuilder::UpdateAndRemoveMapEditorV2_slotList() {
    for (const Ref<MapEditorV2_slot>& slot : _mapEditorV2_slotList) {
        if (slot) slot->Owner().Destroy();
    }
    UpdateMapEditorV2_slotList();
}

void MapEditorBlockBuilder::UpdateMapEditorV2_slotList() {
    _mapEditorV2_slotList = FindAllOfType<MapEditorV2_slot>();
    // A slot destroyed a moment ago is still in the world until the end of the frame.
    std::erase_if(_mapEditorV2_slotList, [](const Ref<MapEditorV2_slot>& slot) { return slot->IsDoomed(); });
}

void MapEditorV2_slot::Start() {
    _mapEditorBlockBuilder = FindOfType<MapEditorBlockBuilder>();
    if (!_mapEditorBlockBuilder) return;
    _fillRatePass2 = _mapEditorBlockBuilder->GetFillRatePass2();
    _fillRatePass3 = _mapEditorBlockBuilder->GetFillRatePass3();
}

void MapEditorV2_slot::UpdateFillRate(float fillRatePass2, float fillRatePass3) {
    _fillRatePass2 = fillRatePass2;
    _fillRatePass3 = fillRatePass3;
}

void MapEditorV2_slot::GeneratePass() {
    Log::Info("GeneratePass a");
    if (_occupied) return;
    // Marked before the draws, so a slot that ends up without a shape is closed too, until
    // ResetGame.
    _occupied = true;
    std::string key;
    // A slot open to both keys tosses a coin, then tests that key's rate, whichever pass is
    // calling. At a rate of 0.7, a draw of 0.8 leaves it empty.
    if (_pass2Possible && _pass3Possible) {
        key = Random().Range(0, 1) > 0.5f ? "pass2" : "pass3";
        if (Random().Range(0, 1) > (key == "pass2" ? _fillRatePass2 : _fillRatePass3)) return;
    } else if (_pass2Possible) {
        key = "pass2";
        if (Random().Range(0, 1) > _fillRatePass2) return;
    } else if (_pass3Possible) {
        key = "pass3";
        if (Random().Range(0, 1) > _fillRatePass3) return;
    } else {
        return;
    }
    GenerateShape(key);
}

void MapEditorV2_slot::ResetGame() {
    _occupied = false;
}

void MapEditorV2_slot::GenerateShape(const std::string& passType) {
    Log::Info("GeneratePass b");
    const Object& original = *PickTemplate(_elements_pass2, passType, "_elements_pass2");
    Object& shape = Clone(original, {.position = Owner().Position(), .rotation = original.Rotation()});
    shape.SetActive(true);
    PlaceObject(shape);
}

void MapEditorV2_slot::PlaceObject(Object& element) {
    element.SetParent(Owner(), Keep::WorldPose);
    const Ref<MeshRenderer> renderer = element.Get<MeshRenderer>();
    if (!renderer || !renderer->GetMesh())
        Fail("the shape \"{}\" has no mesh on its root, which gives its height above the slot", element.Name());
    const Bounds bounds = renderer->GetMesh()->bounds;
    const Vec3 center = (bounds.min + bounds.max) / 2.f, extents = (bounds.max - bounds.min) / 2.f;
    Log::Info("GeneratePass PlaceObject bounds = Center: ({:.2f}, {:.2f}, {:.2f}), Extents: ({:.2f}, {:.2f}, {:.2f})",
              center.x, center.y, center.z, extents.x, extents.y, extents.z);
    // Replaces the cloned position with one raised by half the mesh height: a mesh from y -2 to 2
    // has extents.y 2, so its base rests on the slot.
    element.SetLocalPosition({0, extents.y, 0});
}

}  // namespace KQ_MAPEDITOR
