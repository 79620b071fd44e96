// Waves, the drop plane, alarms, light and effects.
#include "content/templates/Spectacles.h"

#include <algorithm>
#include <cmath>

#include "content/levels/Level.h"
#include "content/levels/Volumes.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Effects.h"
#include "engine/anim/PathTween.h"
#include "engine/render/Light.h"
#include "game/decor/Alarms.h"
#include "game/decor/EffectTriggers.h"
#include "game/decor/ShowAndHide.h"
#include "game/run/Checkpoints.h"
#include "game/run/GameControl.h"

namespace content {
using namespace engine;
using namespace KQ;

namespace {

// Builds the staged events of a level: a chasing wave, a drop plane, alarms, light changes,
// effects, sounds and swaps of objects. Most are set off by a gate at the feature, and those that
// last over a stretch have a second gate at its end. Wave and alarm also register with the
// checkpoint posts in their stretch, so that a respawn can start them again. What needs the sun or
// another object of the map waits in level.withSun or level.Later.
constexpr Limits Length{10, 3000};

/// The posts of a stretch: after a respawn they have to start again what the reset has stopped.
std::vector<Ref<CheckpointBorne>> PostsAlong(const Level& level, float fromX, float length) {
    // Inactive posts are included, as a post matters here whether or not it is switched on at this
    // moment.
    auto posts = level.rig.control->_checkpointRoot->GetAllInChildren<CheckpointBorne>(Include::Inactive);
    std::erase_if(posts, [=](const Ref<CheckpointBorne>& post) {
        const float along = post->_checkpointPosition->Position().x - fromX;
        // Both ends count as inside the stretch.
        return along < 0 || along > length;
    });
    return posts;
}

void Wave(Level& level, const MapNode& node, Object& object) {
    constexpr float Stride = 15;       // metres between the points of its path
    constexpr float ShortOfEnd = 10;   // where it comes to rest
    constexpr float RespawnGrace = 3;  // seconds for which it is behind a bike that starts at a post
    const float length = node.Number("length", {40, Length.high});
    const float speed = node.Number("speed", {3, 40}, 22);
    const float behind = node.Number("behind", {8, 200}, 20);
    // The path runs from "behind" metres before the feature to 10 metres short of the end. A
    // length of 200 with the usual 20 behind gives 210 metres, which take about 9.5 seconds at
    // speed 22.
    const float travel = behind + length - ShortOfEnd;
    // The bike stops in the run-out after the line, and a wave that goes on past it would roll over the bike there.
    if (object.Position().x + length >= level.rig.finish->Position().x)
        node.Refuse("length", "a length that ends the wave before the finish line");

    DangerousWave& wave = AddWave(object.CreateChild("Wave").SetPosition(level.GroundAhead(object, -behind)),
                                  node.Choice("of", WaveNames));
    // Rounding up keeps the points at most 15 metres apart: 210 metres make 14 strides and 15
    // points, while 215 metres make 15 strides of about 14.3.
    const int strides = static_cast<int>(std::ceil(travel / Stride));
    for (int i = 0; i <= strides; ++i)
        wave._wavePath->_points.push_back(level.GroundAhead(object, travel * i / strides - behind));
    // This has to follow the loop, since it lowers the first point that the loop has added.
    wave._wavePath->_points.front().y -= 9;  // it wells up out of the ground
    wave._wavePath->_duration = travel / speed;

    AddGate(object).Add<DangerousWaveTrigger>()._dangerousWave = wave;
    auto& end = AddGate(object.CreateChild("End", AxisX * length)).Add<DangerousWaveTrigger>();
    end._dangerousWave = wave;
    // The gate at the feature keeps the trigger's default; only this one is set to stop the wave.
    end._dangerousWaveTo = DangerousWaveTrigger::DangerousWaveTo::Stop;

    for (const auto& post : PostsAlong(level, object.Position().x, length)) {
        // The time at which the wave would reach the post, less the grace. For a post 100 metres
        // after the feature, with the wave starting 20 behind at speed 22, this is 120 / 22 - 3,
        // about 2.45 seconds.
        const float seconds =
            (post->_checkpointPosition->Position().x - wave.Owner().Position().x) / speed - RespawnGrace;
        // A negative time would lie before the start of the path. At speed 22 a post needs to be
        // at least 66 metres from where the wave starts.
        if (seconds < 0)
            node.Refuse("wave",
                        "a place further from the next checkpoint, which it would reach too soon after a respawn");
        post->_dangerousWave = wave;
        post->_dangerousWavePosition = seconds;
    }
}

void Plane(Level& level, const MapNode& node, Object& object) {
    // This moves the level's own start, not a copy. The plane then goes to the raised start, so
    // the feature's own position in the map has no effect.
    Object& start = *level.rig.start;
    start.SetPosition(start.Position() + AxisY * node.Number("height", {6, 80}, 11));
    AddDropPlane(object.SetPosition(start.Position() - AxisY * 0.03f));
    level.ClearAround(object.Position(), {-22, -18}, {18, 18});
}

void Alarm(Level& level, const MapNode& node, Object& object) {
    constexpr float Spacing = 24;  // metres between beacons
    const float length = node.Number("length", Length);
    auto& alarm = object.Add<BaseAlarm>();
    alarm._alarmColor = Rgb(0xff3020);
    alarm._colorChangeFrequency = 0.7f;
    alarm._alarmAs = AddSound(object, "Sounds/Alarm", {.volume = 0.45f, .spatial = false});
    // The sun is not at hand here, so the alarm receives it through this callback. The alarm is
    // held by reference and must still exist then.
    level.withSun.push_back([&alarm](Light& sun) { alarm._mainLight = sun; });
    // Beacons stand at 12, 36, 60 metres and so on, strictly before the end. A length of 60 gives
    // two, and a length of 10 gives none.
    for (int beacon = 0; Spacing / 2 + beacon * Spacing < length; ++beacon) {
        const Vec3 place = level.GroundAhead(object, Spacing / 2 + beacon * Spacing);
        const Stretch& stretch = level.track.StretchAt(place.x);
        // Over a gap there is no ground to stand on, so the beacon is left out and the others keep
        // their places.
        if (stretch.isGap) continue;
        alarm._rotatingLights.emplace_back(
            AddBeacon(object.CreateChild("Beacon").SetPosition({place.x, place.y, stretch.points[0].far})));
    }

    AddGate(object).Add<BaseAlarmTrigger>()._baseAlarm = alarm;
    auto& end = AddGate(object.CreateChild("End", AxisX * length)).Add<BaseAlarmTrigger>();
    end._baseAlarm = alarm;
    end._baseAlarmTo = BaseAlarmTrigger::BaseAlarmTo::Stop;
    // Posts in the stretch know the alarm, so that it can sound again after a respawn.
    for (const auto& post : PostsAlong(level, object.Position().x, length)) post->_baseAlarm = alarm;
}

void AddLightChange(Level& level, Object& gate, float share) {
    auto& changer = gate.Add<TriggerLightChanger>();
    changer._resetGameIntensity = true;
    level.withSun.push_back([&changer, share](Light& sun) {
        changer._mainlight = sun;
        // The share is taken of the sun's own intensity, which is known only now. A share of 1
        // brings back the full light.
        changer._intensity = sun._intensity * share;
    });
}

/// Its volume covers the whole stretch, so that a bike which respawns in it finds the same light.
void LightChange(Level& level, const MapNode& node, Object& object) {
    constexpr float BikeLength = 3;
    const float length = node.Number("length", Length);
    // The volume ends 3 metres before the gate that restores the light, so a stretch of 100 metres
    // gets one of 97.
    AddLightChange(level, AddGate(object, length - BikeLength), node.Number("share", {0, 3}, 0.15f));
    AddLightChange(level, AddGate(object.CreateChild("End", AxisX * length)), 1);
}

void Effect(Level&, const MapNode& node, Object& object) {
    enum Kind { Explosion, Sparks, Dust };
    // The order has to match both Kind and the names in the next line, because one index serves
    // all three.
    constexpr std::array Sounds{"Sounds/ExplosionBig", "Sounds/Ricochet", "Sounds/BreakStone"};
    const int kind = node.Choice("of", std::array{"explosion", "sparks", "dust"});
    const float size = node.Number("size", {0.3f, 12}, 2.5f);
    // The gate sits "lead" metres before the effect, and taking away the object's z brings it back
    // to z 0. An effect that stands far off to the side is thus still set off from there.
    Object& gate = object.CreateChild("Trigger", {-node.Number("lead", {0, 200}, 22), 0, -object.Position().z});
    auto& trigger = AddGate(gate).Add<TriggerFx>();
    trigger._ps = kind == Explosion ? AddExplosion(object, size)
                  : kind == Sparks  ? AddSparks(object, Vec3(0))
                                    : AddDustBurst(object, Vec3(size, 0.5f, size));
    trigger._as = AddSound(object, Sounds.at(kind));
    if (kind != Sparks) trigger._camShakeDist = 8;
}

void Sound(Level&, const MapNode& node, Object& object) {
    constexpr std::array Names{"Thunder", "Horn", "TrainHorn", "Creak", "Explosion"};
    AddGate(object).Add<TriggerSound>()._as =
        AddSound(object, std::string("Sounds/") + Names.at(node.Choice("of", Names)), {.spatial = false});
}

void Swap(Level& level, const MapNode& node, Object& object) {
    auto& swap = AddGate(object).Add<ShowHideObject>();
    swap._triggerOnEnemy = node.Flag("onEnemy");
    swap._triggerOnBike = !swap._triggerOnEnemy;
    swap._isObjectToShow = swap._isObjectToHide = true;
    // The ids may name objects that are read later in the map, so they are resolved afterwards.
    // The node is copied because the lambda runs after this call has returned.
    level.Later([&level, node, &swap] {
        for (const std::string& id : node.Texts("shows"))
            swap._objectToShow.emplace_back(level.FindObject(node, "shows", id));
        for (const std::string& id : node.Texts("hides"))
            swap._objectToHide.emplace_back(level.FindObject(node, "hides", id));
    });
}

}  // namespace

void AddSpectacles(Vocabulary& words) {
    words.features.insert({{"wave", Wave},
                           {"dropPlane", Plane},
                           {"alarm", Alarm},
                           {"light", LightChange},
                           {"effect", Effect},
                           {"sound", Sound},
                           {"swap", Swap}});
}

}  // namespace content
