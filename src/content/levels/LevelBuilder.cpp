/*
 * Turns a map's JSON into a mission scene. The pieces are laid first, from left to right, while
 * their features are only gathered, since a feature may stand on track that is laid after its own
 * piece. Then the features are placed, the links run and unread keys are refused. The lane's
 * physics, the setting and whatever needs the sun come last, from the finished track. Each JSON
 * file among the maps becomes a scene that is read and built on load.
 */
#include "content/levels/LevelBuilder.h"

#include <fmt/format.h>

#include <filesystem>

#include "content/levels/LanePhysics.h"
#include "content/levels/Level.h"
#include "content/levels/settings/Settings.h"
#include "engine/render/Environment.h"
#include "engine/render/Scenery.h"
#include "engine/scene/AssetFiles.h"
#include "engine/scene/Scenes.h"
#include "game/core/Startup.h"

namespace content {
using namespace engine;

namespace {

constexpr float LongestTrack = 10000;  ///< metres; further out a float is too coarse for the physics

const Vocabulary::Build& LookUp(const std::map<std::string, Vocabulary::Build>& words, const MapNode& node) {
    const auto found = words.find(node.Kind());
    if (found != words.end()) return found->second;
    std::vector<std::string> known;
    known.reserve(words.size());
    for (const auto& word : words) known.push_back(word.first);
    node.Refuse(node.Kind(), fmt::format("one of the words {}", fmt::join(known, ", ")));
}

class LevelBuilder {
public:
    // _root has to be declared before _level, because members are initialised in that order and
    // the level's Scenery is added to the root. The map is held by reference and must outlive the
    // builder.
    explicit LevelBuilder(const MapNode& map)
        : _map(map),
          _root(Object::Create("Level")),
          _level(BuildMissionRig(), _root.Add<Scenery>(), SettingNames()[map.Choice("setting", SettingNames())]) {}

    void Build() {
        const std::vector<MapNode> pieces = _map.Nodes("track");
        const auto count = [&](const char* kind) { return std::ranges::count(pieces, kind, &MapNode::Kind); };
        // The counts refuse a second start or finish in the middle. An empty list already fails
        // the first one, so front() and back() are not reached without a piece.
        if (count("start") != 1 || count("finish") != 1 || pieces.front().Kind() != "start" ||
            pieces.back().Kind() != "finish") {
            _map.Refuse("track", "a list of pieces with a \"start\" first and a \"finish\" last");
        }
        for (const MapNode& piece : pieces) LayPiece(piece);
        for (const auto& [feature, pieceX] : _features) PlaceFeature(feature, pieceX);
        _level.RunLinks();

        // All reading must be over by now, that of the links included, or a key still to be read
        // would be refused as unknown.
        _map.RefuseUnreadKeys();
        for (const MapNode& piece : pieces) piece.RefuseUnreadKeys();
        for (const auto& [feature, pieceX] : _features) feature.RefuseUnreadKeys();

        AddLanePhysics(_level, _root.CreateChild("Lane"));
        DressLevel(_level, _root.CreateChild("Setting"));
        for (const auto& link : _level.withSun) link(*_root.GetInChildren<Environment>(Include::Inactive)->_sun);
    }

private:
    void LayPiece(const MapNode& piece) {
        const Vocabulary::Build& build = LookUp(MapVocabulary().pieces, piece);
        // The style comes before the build, because a stretch copies it when it is laid. The
        // object and the features also take the cursor now, while it is still at the beginning of
        // the piece.
        ReadStyle(piece, _level.track.style);
        Object& object = _root.CreateChild(piece.Kind(), _level.track.Cursor());
        _level.Name(piece, object);
        for (const MapNode& feature : piece.Nodes("with")) _features.emplace_back(feature, _level.track.Cursor().x);
        build(_level, piece, object);
        if (_level.track.EndX() > LongestTrack)
            piece.Refuse(piece.Kind(), fmt::format("a track of at most {} m", LongestTrack));
    }

    // The present style is the fallback, so a piece with "width" 6 makes the lane 6 m wide until
    // another piece gives a width.
    void ReadStyle(const MapNode& piece, LaneStyle& style) const {
        const auto& grounds = KQ::TriggerChangeGroundPhysic::PhysicNames;
        style.ground = static_cast<Ground>(piece.Choice("ground", grounds, static_cast<int>(style.ground)));
        style.support = static_cast<Support>(piece.Choice("support", SupportNames, static_cast<int>(style.support)));
        style.width = piece.Number("width", {3.5f, 20}, style.width);
        if (!piece.Has("area")) return;
        const std::vector<const char*> areas = AreaNames(_level.setting);
        style.area = areas[piece.Choice("area", areas)];
    }

    void PlaceFeature(const MapNode& feature, float pieceX) {
        const Vocabulary::Build& build = LookUp(MapVocabulary().features, feature);
        // On a piece that begins at x = 100, a feature at 10 with "every" 5 and "count" 3 stands
        // at 110, 115 and 120, each time at the height of the track there. With an id the count
        // must stay 1, since Name refuses the second copy.
        const float firstX = pieceX + feature.Number(feature.Kind(), {-200, 700});
        const Vec3 offset{0, feature.Number("up", {-100, 200}, 0), feature.Number("depth", {-50, 400}, 0)};
        const float spacing = feature.Number("every", {0.1f, 200}, 4);
        for (int i = 0, count = feature.Integer("count", {1, 60}, 1); i < count; ++i) {
            Object& object = _root.CreateChild(feature.Kind(), _level.track.PointAt(firstX + i * spacing) + offset);
            _level.Name(feature, object);
            build(_level, feature, object);
        }
    }

    const MapNode& _map;
    Object& _root;
    Level _level;
    std::vector<std::pair<MapNode, float>> _features;  ///< each with the x at which its piece begins
};

}  // namespace

void BuildLevel(const std::string& file, const std::string& text) {
    KQ::EnsureGameStarted();
    const MapNode map = MapNode::Parse(file, text);
    LevelBuilder(map).Build();
}

void RegisterLevels() {
    std::error_code unreadable;  // leaves no scenes, and each load then says that its own is missing
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath("maps"), unreadable)) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = "maps/" + entry.path().filename().string();
        // The text is read at load, so a changed map shows the next time its scene is loaded,
        // while a new file needs another registration.
        Scenes().Register(entry.path().stem().string(), [file] { BuildLevel(file, ReadAsset(file)); });
    }
}

}  // namespace content
