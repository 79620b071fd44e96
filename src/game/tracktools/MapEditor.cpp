/*
 * Lays a random track by placing copies of templates end to end. Start registers the templates and
 * sizes the chunks; each generation then resets the state, empties the holder and builds chunk
 * after chunk. For a chunk, the weights become ranges, a random number picks a family, the
 * catalogue supplies an element of it, and AddElement joins it to the track. The attach point and
 * the length of the current chunk carry the progress from one element to the next. The public
 * operations run inside Guarded, which turns exceptions into log entries.
 */
#include "game/tracktools/MapEditor.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Find.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"

using namespace engine;

namespace {

// For these families the search ignores softness and scramble. Gaps and falls still need a
// catalogue row, although no template is laid for them, because an empty search fails.
constexpr std::array FamiliesOfAnySize{"gap",         "fall",     "loop",      "bascule", "equilibrumPath",
                                       "fallingPath", "wellPath", "doublePath"};

std::string Coordinates(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

// Settings are edited as separate lists, so one may be shorter than the number of chunks. The
// field name tells the user which one to fill.
template <class T>
const T& EntryOf(const std::vector<T>& entries, int chunk, const char* field) {
    if (chunk < 0 || static_cast<size_t>(chunk) >= entries.size())
        Fail("MapEditor: {} has {} entries and no entry for chunk {}; give it one a chunk", field, entries.size(),
             chunk);
    return entries[chunk];
}

// Lists of bool need their own overload that returns by value: their elements are packed bits, and
// the template would return a reference to a temporary.
bool EntryOf(const std::vector<bool>& entries, int chunk, const char* field) {
    if (chunk < 0 || static_cast<size_t>(chunk) >= entries.size())
        Fail("MapEditor: {} has {} entries and no entry for chunk {}; give it one a chunk", field, entries.size(),
             chunk);
    return entries[chunk];
}

Object& Needed(const Ref<Object>& object, const char* field) {
    if (!object) Fail("MapEditor: {} is not set; give it an object of the scene", field);
    return *object;
}

/// Runs one public operation, which a failure ends with an error while the scene goes on.
template <class Operation>
void Guarded(const char* what, Operation operation) {
    // Nothing is rolled back: the steps done before the exception keep their effect.
    try {
        operation();
    } catch (const std::exception& error) {
        Log::Error("MapEditor could not {}: {}", what, error.what());
    }
}

}  // namespace

// A failure in one step skips those after it.
void MapEditor::Start() {
    Guarded("prepare itself", [this] {
        Setup();
        SetupElementsCollection();
        PrepareChunks();
    });
}

void MapEditor::SetupElementsCollection() {
    Object& holder = Needed(_mapEditorElementsOriginal, "_mapEditorElementsOriginal");
    for (size_t i = 0; i < holder.ChildCount(); ++i) {
        Object& element = holder.Child(i);
        // The name is the key by which AddElement finds the template, so a second one of the same
        // name could never be reached.
        if (!_elements.emplace(element.Name(), element).second)
            Fail("MapEditor: two templates are named \"{}\"; give each element a name of its own", element.Name());
        // Templates are hidden once registered; AddElement activates each copy instead.
        element.SetActive(false);
    }
}

// With the defaults, 1000 m over 5 chunks gives 200 m each. Zero chunks are accepted, and a track
// is then just the two straights of BuildNewMap.
void MapEditor::PrepareChunks() {
    if (_chunks < 0) Fail("MapEditor: _chunks is {}; it cannot be below 0", _chunks);
    _chunkLength = _terrainLength / static_cast<float>(_chunks);
    for (auto& flags : _createdInChunk) flags.assign(_chunks, false);
}

// The reset comes first, so a negative _chunks is refused while the old track still stands.
void MapEditor::GenerateRandomMap() {
    Guarded("generate a track", [this] {
        ResetChunks();
        RemoveOldElements();
        BuildNewMap();
    });
}

void MapEditor::OpenCloseMapEditorBoard() {
    Guarded("open or close its board", [this] {
        Object& board = Needed(_mapEditorBoard, "_mapEditorBoard");
        board.SetActive(!board.IsActiveSelf());
    });
}

void MapEditor::ResetChunks() {
    _currentChunk = 0;
    // Marks the attach point as unset, so that the next AddElement begins at the start point.
    _currentAttachPoint = Vec3(-1);
    _currentChunkLength = 0;  // else the closing straight of the last track would count toward this one
    // Run again for each track, so that changed settings take effect and the forced elements are
    // due once more.
    PrepareChunks();
}

// Destroys whatever hangs under the holder, which therefore must not be the parent of the
// templates.
void MapEditor::RemoveOldElements() {
    for (const Ref<Object>& child : Needed(_mapEditorHolder, "_mapEditorHolder").Children()) child->Destroy();
}

void MapEditor::BuildNewMap() {
    // This straight counts toward the length of chunk 0, because CreateChunk clears the length
    // only at its end.
    AddElement("straightLine_20", "straightLine");
    for (int i = 0; i < _chunks; ++i) {
        Log::Info("** MAP EDITOR ** _chunks={}{}", i, std::string(49, '_'));
        // Must be set before the next two calls: the weights, gaps and falls are read for this
        // chunk.
        _currentChunk = i;
        SetupProbabilitiesElements();
        CreateChunk(i);
    }
    AddElement("straightLine_20", "straightLine");
}

// The order must match WeightedFamilies, since both are read with the same index. A swapped pair
// would give two families each other's weights without an error, while an index past the end
// throws.
const std::vector<int>& MapEditor::WeightsOf(size_t family) const {
    const std::array weights{
        &_straightLine, &_ramp, &_doubleRamp, &_bump, &_hole,    &_decent,         &_climb,       &_u,
        &_gap,          &_fall, &_plateforme, &_loop, &_bascule, &_equilibrumPath, &_fallingPath, &_wellPath,
        &_doublePath};
    return *weights.at(family);
}

// Bound in the same way to the order of SpecialFamilies.
const std::vector<int>& MapEditor::CountsOf(size_t special) const {
    const std::array counts{&_loopExistInChunk,        &_basculeExistInChunk,  &_equilibrumPathExistInChunk,
                            &_fallingPathExistInChunk, &_wellPathExistInChunk, &_doublePathExistInChunk};
    return *counts.at(special);
}

void MapEditor::Alterate_probabilitiesByElementFamily() {
    _probabilitiesByElementFamily = {};
    for (size_t i = 0; i < WeightedFamilies.size(); ++i) {
        // Built only to name the list in an error message.
        const std::string field = std::string("_") + WeightedFamilies[i];
        _probabilitiesByElementFamily[WeightedFamilies[i]] =
            static_cast<float>(EntryOf(WeightsOf(i), _currentChunk, field.c_str()));
    }
}

// Lays the weights end to end as ranges between 0 and 1. Weights of 12 and 11 at the front become
// 0 to 0.12 and 0.12 to 0.23. The sum is not scaled to 100, so a range that starts at 1 or above
// is out of reach of the draw.
void MapEditor::SetupProbabilitiesElements() {
    Alterate_probabilitiesByElementFamily();
    _probabilitiesRangeByElementFamily = {};
    float sum = 0;
    for (const auto& [family, weight] : _probabilitiesByElementFamily) {
        _probabilitiesRangeByElementFamily[family] = {sum * 0.01f, (sum + weight) * 0.01f};
        sum += weight;
    }
    for (const auto& [family, range] : _probabilitiesRangeByElementFamily)
        Log::Info("_probabilitiesRangeByElementFamily item.key=[{}, float[2]] min={} max={}", family, range[0],
                  range[1]);
}

// A range excludes its lower end and includes its upper one, so neighbours do not overlap and a
// weight of 0 is never drawn. A number that no range covers gives a straight line: exactly 0, or
// the rest when the weights total less than 100.
std::string MapEditor::PickupRandomElementFamily() const {
    const float r = Random().Range(0, 1);
    for (const auto& [family, range] : _probabilitiesRangeByElementFamily) {
        if (range[0] < r && r <= range[1]) return family;
    }
    return "straightLine";
}

// Keeps the softness about half the time and otherwise moves it one step down or up, turning back
// at the ends. From 2 it gives 2, 1 or 3; from 0 it gives 0 or 1, and from 4 it gives 4 or 3.
int MapEditor::GetNuance5(int softness) {
    const float r = Random().Range(0, 1);
    if (r < 0.5f) return softness;
    if (r <= 0.75f) return softness - 1 < 0 ? 1 : softness - 1;
    return softness + 1 >= 5 ? 3 : softness + 1;
}

// The same for the four scramble values: 0 gives 0 or 1, and 3 gives 3 or 2.
int MapEditor::GetNuance4(int scramble) {
    const float r = Random().Range(0, 1);
    if (r < 0.5f) return scramble;
    if (r <= 0.75f) return scramble - 1 < 0 ? 1 : scramble - 1;
    return scramble + 1 >= 4 ? 2 : scramble + 1;
}

std::string MapEditor::SearchRandomElementBy(const std::string& family, int softness, int scramble) const {
    Log::Info("SearchRandomElementBy A family={} tendenceNuance_softness={} tendenceNuance_scramble={}", family,
              softness, scramble);
    std::vector<const MapElement*> found;
    if (std::ranges::find(FamiliesOfAnySize, family) != FamiliesOfAnySize.end()) {
        for (const MapElement& element : _mapElements) {
            if (element._family == family) found.push_back(&element);
        }
    } else {
        int nuancedSoftness = GetNuance5(softness);
        int nuancedScramble = GetNuance4(scramble);
        // These two families are searched at 0 and 0 whatever the chunk asks for.
        if (family == "jumpChain" || family == "pathConfi1") nuancedSoftness = nuancedScramble = 0;
        Log::Info("SearchRandomElementBy B family={} tendenceNuance_softness={} tendenceNuance_scramble={}", family,
                  nuancedSoftness, nuancedScramble);
        for (const MapElement& element : _mapElements) {
            if (element._family == family && element._softness == nuancedSoftness &&
                element._scramble == nuancedScramble)
                found.push_back(&element);
        }
    }
    for (const MapElement* element : found) Log::Info("foundItems {} _size={}", element->_name, element->_size);
    const int k = Random().RangeInt(0, static_cast<int>(found.size()));
    Log::Info("SearchRandomElementBy rand={}", k);
    // The message names the values asked for; those actually searched for are in the log line
    // marked B.
    if (found.empty())
        Fail("MapEditor: the catalogue has no element of the family \"{}\" at softness {} and scramble {}", family,
             softness, scramble);
    return found[k]->_name;
}

// Each turn lays one element, until the chunk has reached its length. A forced element replaces
// the one drawn at random, but the draw comes first and must find something too, or the chunk
// fails.
void MapEditor::CreateChunk(int chunk) {
    for (int turn = 0;; ++turn) {
        // Stops a chunk that makes no progress, for example when its gaps have length 0.
        if (turn == MostTurnsInChunk)
            Fail(
                "MapEditor: chunk {} is still at {} of its {} m after {} elements; give it elements or gaps that "
                "have a length",
                chunk, _currentChunkLength, _chunkLength, turn);
        std::string family = PickupRandomElementFamily();
        std::string name = SearchRandomElementBy(family, EntryOf(_softnessByChunks, chunk, "_softnessByChunks"),
                                                 EntryOf(_scrambleByChunks, chunk, "_scrambleByChunks"));
        // Entry 0 serves for any chunk here, because the search replaces both values with 0 for
        // the two families forced this way.
        const auto forced = [&](const char* only) {
            family = only;
            name = SearchRandomElementBy(family, EntryOf(_softnessByChunks, 0, "_softnessByChunks"),
                                         EntryOf(_scrambleByChunks, 0, "_scrambleByChunks"));
        };
        if (EntryOf(_jumpChainOnlyInChunk, chunk, "_jumpChainOnlyInChunk")) {
            forced("jumpChain");
        } else if (EntryOf(_pathConfi1OnlyInChunk, chunk, "_pathConfi1OnlyInChunk")) {
            forced("pathConfi1");
        }
        // Lays the first special element still due, even over a jump chain. If loop and wellPath
        // are both set, the first turn lays the loop and the second the wellPath. A chunk that is
        // full after one turn never gets to the second.
        for (size_t special = 0; special < SpecialFamilies.size(); ++special) {
            const std::string field = std::string("_") + SpecialFamilies[special] + "ExistInChunk";
            if (EntryOf(CountsOf(special), chunk, field.c_str()) < 1) continue;
            std::vector<bool>& created = _createdInChunk[special];
            if (EntryOf(created, chunk, (field + "Created").c_str())) continue;
            created[chunk] = true;
            family = SpecialFamilies[special];
            // The zeros have no effect: the special families are all among FamiliesOfAnySize.
            name = SearchRandomElementBy(family, 0, 0);
            break;
        }
        AddElement(name, family);
        Log::Info("   ** MAP EDITOR ** CreateChunk _currentChunkLength={}", _currentChunkLength);
        Log::Info("   ** MAP EDITOR ** CreateChunk _chunkLength={}", _chunkLength);
        // Tested after laying, so a chunk has at least one element and may overrun. At 195 of 200
        // m, an element of 20 m ends it at 215; the extra 15 m are not taken off the next chunk.
        if (_currentChunkLength >= _chunkLength) break;
    }
    _currentChunkLength = 0;
}

void MapEditor::AddElement(const std::string& elementName, const std::string& family) {
    Object& start = Needed(_startMapPoint, "_startMapPoint");
    if (_currentAttachPoint.x == -1) _currentAttachPoint = start.Position();
    // Gaps and falls leave before the lookup, as they only move the attach point. The start point
    // must already have been taken by then.
    if (family == "gap") return CreateGap();
    if (family == "fall") return CreateFall();

    const auto found = _elements.find(elementName);
    if (found == _elements.end() || !found->second)
        Fail("MapEditor: there is no template \"{}\"; add one under the template holder", elementName);
    const Object& original = *found->second;
    if (original.ChildCount() < 2)
        Fail("MapEditor: the template \"{}\" has {} children; its first must be its entry and its second its exit",
             elementName, original.ChildCount());
    Object& element = Clone(original, {.parent = Needed(_mapEditorHolder, "_mapEditorHolder"),
                                       .position = original.LocalPosition(),
                                       .rotation = original.LocalRotation()});
    // Set before the entry is measured, because the scale moves the children that mark entry and
    // exit.
    element.SetLocalScale(original.LocalScale());
    element.SetActive(true);

    const Vec3 entry = element.Child(0).Position();
    element.SetPosition(start.Position() + (_currentAttachPoint - entry));
    Vec3 placed = element.Position();
    // Puts the elements at one fixed depth, whatever depth their templates have.
    placed.z = 2;
    element.SetPosition(placed);
    // Read again because the element has moved since the first measurement.
    const Vec3 entryX = element.Child(0).Position();
    _currentAttachPoint = element.Child(1).Position();
    // Only the distance along x counts: an entry at 100 and an exit at 120 add 20, however much
    // the element climbs.
    _currentChunkLength += _currentAttachPoint.x - entryX.x;
}

// Lays no object; the next element simply attaches further along x. The empty stretch counts
// toward the chunk's length.
void MapEditor::CreateGap() {
    const float gap = Random().Range(EntryOf(_minGapLength, _currentChunk, "_minGapLength"),
                                     EntryOf(_maxGapLength, _currentChunk, "_maxGapLength"));
    Log::Info("CreateGap _gap={}", gap);
    Log::Info("CreateGap A _currentAttachPoint={}", Coordinates(_currentAttachPoint));
    _currentAttachPoint.x += gap;
    Log::Info("CreateGap B _currentAttachPoint={}", Coordinates(_currentAttachPoint));
    Log::Info("CreateGap A _gap={}", gap);
    _currentChunkLength += gap;
    Log::Info("CreateGap B _gap={}", gap);
    Log::Info("CreateGap _gap={}", gap);
}

// Shares the gap limits for its width and has its own for the drop. A gap of 4 and a fall of 3
// move the attach point from (100, 10) to (104, 7) and add 4 to the chunk's length, not 7.
void MapEditor::CreateFall() {
    const float gap = Random().Range(EntryOf(_minGapLength, _currentChunk, "_minGapLength"),
                                     EntryOf(_maxGapLength, _currentChunk, "_maxGapLength"));
    const float fall = Random().Range(EntryOf(_minFallLength, _currentChunk, "_minFallLength"),
                                      EntryOf(_maxFallLength, _currentChunk, "_maxFallLength"));
    Log::Info("CreateFall _gap={}", gap);
    Log::Info("CreateFall A _currentAttachPoint={}", Coordinates(_currentAttachPoint));
    _currentAttachPoint.x += gap;
    _currentAttachPoint.y -= fall;
    Log::Info("CreateFall B _currentAttachPoint={}", Coordinates(_currentAttachPoint));
    Log::Info("CreateFall A _gap={}", gap);
    _currentChunkLength += gap;
    Log::Info("CreateFall B _gap={}", gap);
    Log::Info("CreateFall _gap={}", gap);
}

// Only reports and corrects nothing. A list that is too short ends the check at that chunk with an
// error.
void MapEditor::CheckNewBalanceProbabilities() {
    Guarded("check its weights", [this] {
        for (int i = 0; i < _chunks; ++i) {
            Log::Info("CheckNewBalanceProbabilities ({}) > _chunks={} _straightLine.length={}", i, _chunks,
                      _straightLine.size());
            int total = 0;
            for (size_t family = 0; family < WeightedFamilies.size(); ++family) {
                const std::string field = std::string("_") + WeightedFamilies[family];
                total += EntryOf(WeightsOf(family), i, field.c_str());
            }
            Log::Info("CheckNewBalanceProbabilities ({}) > {}% (chaque total doit être égale à 100)", i, total);
        }
    });
}

// Looks the editor up on each call, so no reference has to be set in the scene.
void CheckProbabilities::CheckNewBalanceProbabilities() {
    const Ref<MapEditor> editor = FindOfType<MapEditor>();
    if (!editor) {
        Log::Error("CheckProbabilities found no active MapEditor in the scene; add one to check its weights");
        return;
    }
    editor->CheckNewBalanceProbabilities();
}
