// The light and the weather of the area in which the camera is.
#include <algorithm>
#include <utility>

#include "content/levels/settings/dressing/Dressing.h"
#include "content/levels/settings/dressing/Horizon.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Time.h"

namespace content {
using namespace engine;

namespace {

// LateUpdate and Submit both pass this to BlendAt, so the light and the weather change over the
// same stretch.
constexpr float ChangeWidth = 36;  ///< metres over which one climate becomes the next

// The copy of the first air is also the result: a share of 0 gives that air and 1 gives the other.
// A field not blended below keeps the first air's value at every share.
Atmosphere Mixed(Atmosphere air, const Atmosphere& other, float share) {
    using A = Atmosphere;
    for (const auto color : {&A::zenith, &A::horizon, &A::skyFill, &A::groundBounce, &A::cloudColor, &A::sunColor}) {
        air.*color = Lerp(air.*color, other.*color, share);
    }
    for (const auto number : {&A::fogStart, &A::fogEnd, &A::clouds, &A::stars, &A::sunSize}) {
        air.*number = Lerp(air.*number, other.*number, share);
    }
    air.sunPlace = Lerp(air.sunPlace, other.sunPlace, share);
    return air;
}

/// Each speck has a fixed path, wrapped into a room ahead of the camera, so nothing is kept from frame to frame.
void SubmitWeather(RenderQueue& queue, const Weather& weather, float share) {
    constexpr Vec3 RoomSize{40, 18, 40};
    constexpr float StreakSeconds = 0.02f, NearestSpeck = 2.5f;
    const int count = static_cast<int>(weather.count * share * queue.quality.particles);
    if (count == 0) return;

    const View& view = queue.view;
    // The middle of the room is 16 metres ahead (40 * 0.4), less than its half width of 20, so a
    // level view starts inside it.
    const Vec3 center = view.pose.position + view.Forward() * (RoomSize.x * 0.4f);
    const double now = Time::Now();
    RandomGenerator random;
    queue.BeginSprites(weather.look, weather.glow, view.pose.position);
    for (int i = 0; i < count; ++i) {
        const Vec3 start = Vec3{random.Value(), random.Value(), random.Value()} * RoomSize;
        const Vec3 velocity = weather.wind * random.Range(0.7f, 1.3f) + random.InsideUnitSphere() * 0.4f;
        // Taking the centre off before the wrap keeps a speck still in the world while the camera
        // moves. On x, with no wind, start 5 and centre 100 wrap -95 to 25, which is offset 5 and
        // place 105; centre 101 gives 24, 4 and again 105. Doubles keep the fraction when the time
        // is large.
        const glm::dvec3 travelled = glm::dvec3(start - center) + glm::dvec3(velocity) * now;
        const Vec3 offset = Vec3(glm::mod(travelled, glm::dvec3(RoomSize))) - RoomSize / 2.f;
        const Vec3 place = center + offset;
        // Drawn before the skip below, so that a hidden speck uses up its random numbers too;
        // otherwise the paths of all later specks would change with the view.
        const float radius = weather.size * random.Range(0.3f, 0.6f);
        if (glm::distance(place, view.pose.position) < NearestSpeck || !queue.Sees({place, place})) continue;

        // Full strength up to a third of the room from the centre, 0.6 at 0.4 and nothing at 0.5.
        // Every face is at least 0.5 away, so a speck is invisible when it wraps to the other
        // side.
        const Color color = weather.color.WithAlpha(weather.color.a * Clamp01(3 - 6 * glm::length(offset / RoomSize)));
        if (weather.look == ParticleLook::Spark) {
            const Vec3 across = Normalized(glm::cross(velocity, place - view.pose.position), view.Up());
            queue.AddSprite(place, velocity * StreakSeconds, across * radius, color);
        } else {
            queue.AddSprite(place, view.Right() * radius, view.Up() * radius, color);
        }
    }
}

// Each late update writes the blended air and sun into the environment; each submit draws the
// weather for the view at hand. Both rely on the constructor having given every area a climate.
class Climates : public Visual {
public:
    Climates(const Site& site, Environment& environment)
        : _areas(site.setting.areas), _legs(site.route.legs), _environment(environment) {
        for (Area& area : _areas) area.climate = site.setting.ClimateOf(area);
        // The site's leg points into the site's areas; its index there finds the same area in the
        // copy, which has its climate filled in.
        for (Route::Leg& leg : _legs) leg.area = &_areas[leg.area - site.setting.areas.data()];
    }

    void Submit(RenderQueue& queue) override {
        const auto [from, to, share] = BlendAt(_legs, queue.view.pose.position.x, ChangeWidth);
        const Weather &behind = from->climate->weather, &ahead = to->climate->weather;
        // Differing weathers never mix: the old one thins out to nothing at share 0.5, then the
        // new one grows. Shares of 0.25 and 0.75 both give half the specks. Equal weathers stay at
        // full count.
        SubmitWeather(queue, share < 0.5f ? behind : ahead, behind == ahead ? 1 : std::abs(2 * share - 1));
    }

private:
    void LateUpdate() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const Route::Blend blend = BlendAt(_legs, camera->Owner().Position().x, ChangeWidth);
        const Climate &from = *blend.from->climate, &to = *blend.to->climate;
        _environment->_atmosphere = Mixed(from.air, to.air, blend.share);

        // The map's own features dim the sun too, so it is left alone for as long as the climate holds.
        const Sunlight wanted{Lerp(from.sun.direction, to.sun.direction, blend.share),
                              Lerp(from.sun.color, to.sun.color, blend.share),
                              Lerp(from.sun.intensity, to.sun.intensity, blend.share)};
        // The exchange stores the new value and hands back the old one in a single step, so the
        // light is written when the blend has moved.
        if (std::exchange(_sunlight, wanted) == wanted) return;
        Light& sun = *_environment->_sun;
        sun._color = wanted.color;
        sun._intensity = wanted.intensity;
        sun.Owner().SetRotation(LookRotation(wanted.direction));
    }

    // The legs hold pointers into this vector, so it must not be resized after the constructor.
    std::vector<Area> _areas;  ///< each with its climate
    std::vector<Route::Leg> _legs;
    Ref<Environment> _environment;
    Sunlight _sunlight;  ///< as last set
};

}  // namespace

// The deepest fog of all the areas decides, so the skylines keep one distance along the route.
// Areas with 300 and 190 give 270; no areas give 0.
float Site::Horizon() const {
    constexpr float Visible = 0.9f;  // the share of the fog's depth in which anything shows
    float fogEnd = 0;
    for (const Area& area : setting.areas) fogEnd = std::max(fogEnd, setting.ClimateOf(area).air.fogEnd);
    return Visible * fogEnd;
}

void AddSky(const Site& site) {
    // The environment starts in the climate of the first leg, so the route must have at least one.
    const Climate& first = site.setting.ClimateOf(*site.route.legs.front().area);
    site.root.Add<Climates>(site, AddEnvironment(site.root, first.air, first.sun));
    site.root.Add<Horizon>(site.setting.skylines, site.setting.climate.air.horizon, site.Horizon());
}

}  // namespace content
