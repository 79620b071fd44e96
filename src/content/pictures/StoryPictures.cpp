#include "content/levels/MapNode.h"
#include "content/levels/settings/Settings.h"
#include "content/pictures/Cast.h"
#include "content/pictures/Pictures.h"
#include "content/pictures/Studio.h"
#include "engine/scene/AssetFiles.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/GameDatas.h"

namespace content {
using namespace engine;

namespace {

/// Who is seen in a picture of a mission's place.
enum class Cast { Agent, Director, Scientist };

struct StoryShot {
    const char* picture;  ///< the id of a mission or of a chapter's story
    const char* mission;  ///< whose map gives the place
    Cast cast = Cast::Agent;
    /// For a test mission, whose scene builds its own track: the setting and area that it rides through.
    const char* setting = nullptr;
    const char* area = "";
};

// A chapter's story is told where it happens: the city, the agency's range, the depot of its end, and so on.
constexpr StoryShot Shots[]{
    {"intro_1", "1_1", Cast::Director},
    {"1_0", "1_0"},
    {"1_1", "1_1"},
    {"1_2", "1_2"},
    {"1_3", "1_3"},
    {"event_1_0", "1_4", Cast::Director},
    {"1_4", "1_4"},
    {"1_5", "1_5"},
    {"end_1", "1_5", Cast::Scientist},
    {"intro_2", "2_0", Cast::Director},
    {"2_0", "2_0"},
    {"2_1", "2_1"},
    {"2_2", "2_2"},
    {"2_3", "2_3"},
    {"2_4", "2_4"},
    {"2_5", "2_5"},
    {"2_6", "2_6"},
    {"2_7", "2_7"},
    {"event_2_0", "2_7", Cast::Scientist},
    {"2_8", "2_8"},
    {"2_9", "2_9"},
    {"end_2", "2_9", Cast::Scientist},
    {"3_0", "3_0", Cast::Director},
    {"editor", "editor", Cast::Agent, "proving"},
    {"editorWater", "editorWater", Cast::Agent, "lagoon", "reef"},
};

constexpr float JumpPitch = 16;       ///< degrees: the agent is caught taking off
constexpr float JumpHeight = 0.5f;    ///< metres above the lane
constexpr float CloseUp = 0.42f;      ///< of the usual distance, for a figure on foot
constexpr float FacingCamera = -140;  ///< degrees about y, for a figure that faces +z

void Pose(Object& subject, Cast cast) {
    if (cast == Cast::Agent) {
        AddRidingAgent(subject, {.at = {0, JumpHeight, 0}, .pitch = JumpPitch});
        return;
    }
    Object& figure = cast == Cast::Director ? AddDirector(subject) : AddScientist(subject);
    figure.SetRotation(Euler(0, FacingCamera, 0));
}

TexturePtr Photograph(const StoryShot& shot) {
    const auto pose = [cast = shot.cast](Object& subject) { Pose(subject, cast); };
    const float distance = shot.cast == Cast::Agent ? 1 : CloseUp;
    if (shot.setting) return SettingPicture(shot.setting, {.area = shot.area, .subject = pose, .distance = distance});
    const std::string file = "maps/" + KQ::GameDatas::Instance().GetMission(shot.mission).m_mapId + ".json";
    try {
        const MapNode map = MapNode::Parse(file, ReadAsset(file));
        const std::vector<MapNode> track = map.Nodes("track");
        const std::string area = track.empty() ? "" : track.front().Text("area", "");
        return SettingPicture(map.Text("setting"), {.area = area, .subject = pose, .distance = distance});
    } catch (const std::exception& fault) {
        // A map in the making: the cast poses in the studio instead.
        Log::Warning("the picture \"{}\" shows no place: {}", shot.picture, fault.what());
        return PhotographInStudio(pose, {.size = {640, 360}, .zoom = 1.4f, .shift = {0, 0.2f}});
    }
}

}  // namespace

void RegisterStoryPictures() {
    const std::string folder = "Ui/Images/MissionIllustration/";
    for (const StoryShot& shot : Shots) {
        Resources<const Texture>::Register(folder + shot.picture, [&shot] { return Photograph(shot); });
    }
}

}  // namespace content
