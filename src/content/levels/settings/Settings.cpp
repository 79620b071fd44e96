/*
 * Looks up a setting by name in a table of functions, has its description built afresh on each
 * request, and turns that into scenery round a track. Levels and bare tracks go through the same
 * sequence of steps, which share one Site made for that call. A picture lays a short track of its
 * own, dresses it the same way and photographs it.
 */
#include "content/levels/settings/Settings.h"

#include <algorithm>

#include "content/levels/Level.h"
#include "content/levels/settings/dressing/Dressing.h"
#include "engine/render/Scenery.h"
#include "engine/scene/Log.h"

namespace content {
using namespace engine;

// Each is defined in the file of its name, in places/.
namespace places {
Setting Factory();
Setting Avenue();
Setting Flyovers();
Setting Docks();
Setting Range();
Setting Bunkers();
Setting Depot();
Setting Proving();
Setting Lagoon();
Setting Dunes();
Setting Mine();
Setting Canyon();
Setting Digs();
Setting Temple();
Setting Village();
Setting Laboratory();
Setting Robotworks();
Setting Airfield();
Setting Dam();
Setting Outpost();
Setting Cliffs();
}  // namespace places

namespace {

// Holds a function rather than a finished Setting, so the table can be constexpr and a description
// is built only when asked for.
struct Place {
    const char* name;
    Setting (*describe)();
};

// clang-format off
constexpr Place Places[] = {
    {"factory", places::Factory},
    {"avenue", places::Avenue},
    {"flyovers", places::Flyovers},
    {"docks", places::Docks},
    {"range", places::Range},
    {"bunkers", places::Bunkers},
    {"depot", places::Depot},
    {"proving", places::Proving},
    {"lagoon", places::Lagoon},
    {"dunes", places::Dunes},
    {"mine", places::Mine},
    {"canyon", places::Canyon},
    {"digs", places::Digs},
    {"temple", places::Temple},
    {"village", places::Village},
    {"laboratory", places::Laboratory},
    {"robotworks", places::Robotworks},
    {"airfield", places::Airfield},
    {"dam", places::Dam},
    {"outpost", places::Outpost},
    {"cliffs", places::Cliffs},
};
// clang-format on

Setting Describe(const std::string& name) {
    const auto found = std::ranges::find(Places, name, &Place::name);
    // Relies on Fail not returning, since the next line would otherwise read past the end of the
    // table.
    if (found == std::end(Places)) Fail("there is no setting \"{}\"", name);
    return found->describe();
}

// Clearings and landmarks reach only the props; the other steps work from the site alone.
void Dress(const Site& site, const std::vector<Level::Clearing>& clearings, const std::vector<Level::Landmark>& marks) {
    AddSky(site);
    AddLand(site);
    AddLaneSurfaces(site);
    AddLaneSupports(site);
    AddRooms(site);
    AddProps(site, clearings, marks);
}

}  // namespace

const std::vector<const char*>& SettingNames() {
    // Filled on the first call and kept, so the returned reference stays valid.
    static const auto names = [] {
        std::vector<const char*> all;
        for (const Place& place : Places) all.push_back(place.name);
        return all;
    }();
    return names;
}

std::vector<const char*> AreaNames(const std::string& setting) {
    std::vector<const char*> names;
    // The temporary Setting lives until the loop ends, but the names are handed out after it is
    // gone, so an area's name must point to static text such as a literal.
    for (const Area& area : Describe(setting).areas) names.push_back(area.name);
    return names;
}

LaneStyle UsualLane(const std::string& setting, const std::string& areaName) {
    // Kept in a local because `area` refers into it.
    const Setting description = Describe(setting);
    const Area& area = FindArea(description, areaName);
    return {area.ground, area.support, area.name};
}

void DressLevel(Level& level, Object& root) {
    // The Site ends with this statement, so nothing that the steps leave behind may refer to it.
    Dress(Site(Describe(level.setting), level.track, level.scenery, root), level.clearings, level.landmarks);
}

void DressTrack(const std::string& setting, const Track& track, Object& root) {
    Dress(Site(Describe(setting), track, root.Add<Scenery>(), root), {}, {});
}

TexturePtr SettingPicture(const std::string& setting, const SettingShot& shot) {
    constexpr Vec3 SubjectPlace{20, 0, 0};
    constexpr Vec3 Usual{-3.6f, 2, -4.6f};  ///< from the subject
    constexpr float EyeHeight = 1.5f;       ///< metres, of a camera that comes close
    // Coming closer brings the eye towards 1.5 m instead of the ground: a distance of 1 gives a
    // height of 2, and 0.5 gives 1 + 0.75 = 1.75.
    const Vec3 from = Usual * shot.distance + AxisY * (EyeHeight * (1 - shot.distance));
    const View view{.pose = {SubjectPlace + from, Euler(2, 46, 0)}, .focusDistance = glm::length(from)};
    // Captures the arguments by reference, so it must run before this function returns. Its track
    // is local too and is gone once the scene is built.
    const auto build = [&](Object& root) {
        Track track;
        track.style = UsualLane(setting, shot.area);
        track.LayFlat(40);
        track.LayCurve(50, track.style.ground == Ground::water ? 0 : 2.5f, 0);
        DressTrack(setting, track, root);
        if (shot.subject) shot.subject(root.CreateChild("Subject", SubjectPlace));
    };
    return PhotographSetting(build, view, shot.size);
}

}  // namespace content
