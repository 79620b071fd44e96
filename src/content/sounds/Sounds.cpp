/*
 * Wires sound clips into the components that play them: the sound manager, a bike's engine and a
 * rider's voice. RegisterSounds must run before the rest, since everything here finds its clips by
 * path. AddSound is the common way to make a source, and AddOwnSound and AddMusic narrow it to
 * sounds without a place in the world and to the music group. The Add functions for whole
 * components then fill the fields of a freshly added component with such sources and with lists of
 * clips.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/Recipes.h"
#include "content/sounds/Riding.h"
#include "engine/scene/World.h"
#include "game/bike/MotorBikeEngineSfx_v3.h"
#include "game/bike/VoiceRider.h"
#include "game/run/SoundManager.h"

namespace content {
namespace {

using namespace engine;
using KQ::SoundManager;

/// Heard from everywhere, as is all that belongs to the player or the interface.
AudioSource& AddOwnSound(Object& object, std::string_view path, float volume = 1) {
    // Pitch and playOnEnable keep their defaults, so the source has pitch 1 and does not start
    // when enabled.
    return AddSound(object, path, {.volume = volume, .spatial = false});
}

AudioSource& AddMusic(Object& object, std::string_view path, float volume) {
    AudioSource& source = AddOwnSound(object, path, volume);
    source._group = AudioGroup::Music;
    return source;
}

// Pairs a field of the manager with the clip it gets, as a pointer to member, so that Wire can
// fill many fields in a loop. The clip name goes without its "Cues/" folder.
struct Cue {
    SoundManager::Source SoundManager::*source;
    const char* clip;
};

// Kept apart from EventCues because Wire lets these sound while the listener is paused. A cue that
// must be heard on the pause screen belongs here.
constexpr Cue MenuCues[] = {
    {&SoundManager::_click, "Click"},
    {&SoundManager::_swapPage, "SwapPage"},
    {&SoundManager::_asPressButton, "PressButton"},
    {&SoundManager::_error, "Error"},
};

// Names that end in 1 are the first of several takes. The source starts out with that one, and
// Wire loads the whole set into a clip list beside it.
constexpr Cue EventCues[] = {
    {&SoundManager::_whoosh01, "Whoosh"},
    {&SoundManager::_unlockBike, "UnlockBike"},
    {&SoundManager::_unlockWeapon, "UnlockWeapon"},
    {&SoundManager::_unlockSuit, "UnlockSuit"},
    {&SoundManager::_upgradeBike, "UpgradeBike"},
    {&SoundManager::_upgradeWeapon, "UpgradeWeapon"},
    {&SoundManager::_paint, "Paint"},
    {&SoundManager::_startMissionEngine, "StartMissionEngine"},
    {&SoundManager::_swapBike, "SwapBike1"},
    {&SoundManager::_swapWeapon, "SwapWeapon1"},
    {&SoundManager::_swapSuit, "SwapSuit1"},
    {&SoundManager::_swapHelmet, "SwapHelmet"},
    {&SoundManager::_countDownShort, "CountDownShort"},
    {&SoundManager::_countDownLong, "CountDownLong"},
    {&SoundManager::_pauseTutoSound_start, "LessonStart"},
    {&SoundManager::_pauseTutoSound_stop, "LessonStop"},
    {&SoundManager::_mainObjectiveArriving, "ObjectiveArriving"},
    {&SoundManager::_mainObjectiveInstallationStart, "InstallationStart"},
    {&SoundManager::_mainObjectiveInstalling, "Installing"},
    {&SoundManager::_mainObjectiveInstallationSuccess, "InstallationSuccess"},
    {&SoundManager::_warningCrossair, "TargetLocked"},
    {&SoundManager::_killConfirmed, "KillConfirmed"},
    {&SoundManager::_extremJumpSuccess, "ExtremeJump"},
    {&SoundManager::_RPGalertAs, "RocketAlert"},
    {&SoundManager::_sniperAlertAs, "SniperAlert"},
    {&SoundManager::_sniperShotAs, "SniperShot1"},
    {&SoundManager::_score_pop, "ScorePop"},
    {&SoundManager::_score_counter, "ScoreCounter"},
    {&SoundManager::_score_end, "ScoreEnd"},
    {&SoundManager::_coins_small, "CoinsSmall"},
    {&SoundManager::_coins_big, "CoinsBig"},
};

// Fills the manager's sources and clip lists. It reads the manager's own volume limits for the
// music, so the component must exist before this is called.
void Wire(SoundManager& manager, Music music) {
    Object& object = manager.Owner();
    const auto add = [&](const Cue& cue) {
        return manager.*cue.source = AddOwnSound(object, std::string("Cues/") + cue.clip);
    };
    // The pause screen has buttons too.
    for (const Cue& cue : MenuCues) add(cue)->_ignoreListenerPause = true;
    for (const Cue& cue : EventCues) add(cue);
    // The path is a prefix without a number, which gathers all the takes: "Cues/SwapBike" covers
    // "Cues/SwapBike1" and those after it.
    manager._swapBikeClips = LoadClips("Cues/SwapBike");
    manager._swapWeaponClips = LoadClips("Cues/SwapWeapon");
    manager._swapSuitClips = LoadClips("Cues/SwapSuit");
    manager._sniperShotsClip = LoadClips("Cues/SniperShot");

    // Indexed by the value of Music, so the order must be that of the enum: Chapter1 is 1 and
    // picks "Music/Chapter1". A new enumerator needs an entry here, or the index runs past the
    // end.
    constexpr const char* Loops[] = {"Music/Basecamp", "Music/Chapter1", "Music/Chapter2"};
    manager._onBaseCamp = music == Music::Basecamp;
    // Volume 0 makes the loop silent until something raises it; the other three pieces get their
    // full level at once.
    manager._gameMusic = AddMusic(object, Loops[static_cast<int>(music)], 0);
    manager._gameMusic_start = AddMusic(object, "Music/Start", manager._victoryMusicVolumeMax);
    manager._victoryMusic = AddMusic(object, "Music/Victory", manager._victoryMusicVolumeMax);
    manager._failMusic = AddMusic(object, "Music/Fail", manager._failMusicVolumeMax);
}

}  // namespace

// The registrations come first because the load at the end can only find clips that are already
// known by path.
void RegisterSounds() {
    sounds::RegisterCues();
    sounds::RegisterEffects();
    sounds::RegisterEngines();
    sounds::RegisterMusic();
    sounds::RegisterRiding();
    sounds::RegisterVoices();
    // These are asked for by path at the moment they are needed, too late to be made then.
    LoadClips("Sounds/");
}

// The source is added and filled inside one Build call, and the pointer carries it out. The
// dereference at the end relies on Build having run the lambda before it returns.
AudioSource& AddSound(Object& object, std::string_view path, const SoundOptions& options) {
    AudioSource* source = nullptr;
    World::Current().Build([&] {
        source = &object.Add<AudioSource>();
        source->_clip = LoadClip(path);
        // Looping is a property of the clip's format, not an option, so the clip must be set
        // before this line reads it.
        source->_loop = source->_clip->Format().seamless;
        source->_volume = options.volume;
        source->_pitch = options.pitch;
        source->_playOnEnable = options.playOnEnable;
        source->_spatial = options.spatial;
    });
    return *source;
}

SoundManager& AddSoundManager(Music music) {
    auto& manager = Object::Create("SoundManager").Add<SoundManager>();
    Wire(manager, music);
    return manager;
}

// The category becomes a folder, so "cross" looks for "Engines/cross/Idle" and its neighbours. All
// sources sit on the vehicle itself.
KQ::MotorBikeEngineSfx_v3& AddEngineSound(Object& vehicle, std::string_view category) {
    const std::string folder = "Engines/" + std::string(category) + "/";
    auto& sound = vehicle.Add<KQ::MotorBikeEngineSfx_v3>();
    sound._engine_idle = AddOwnSound(vehicle, folder + "Idle", 0.35f);
    sound._engine_upGround = AddOwnSound(vehicle, folder + "Rise", 0.65f);
    sound._engine_upAir = AddOwnSound(vehicle, folder + "RiseInAir", 0.6f);
    // It may go on for minutes, so it stands back a little.
    sound._engine_max = AddOwnSound(vehicle, folder + "Top", 0.58f);
    sound._ruptureRpmAs = AddOwnSound(vehicle, folder + "Limiter", 0.55f);
    // AddOwnSound takes no pitch, so the options are written out here, with spatial switched off
    // by hand to match the other engine sounds.
    sound._engine_downLong = AddSound(vehicle, folder + "Coast", {.volume = 0.38f, .pitch = -1, .spatial = false});
    sound._engine_downShort = AddOwnSound(vehicle, folder + "Fall", 0.35f);
    sound._quickGaz = {AddOwnSound(vehicle, folder + "Blip1"), AddOwnSound(vehicle, folder + "Blip2")};
    sound._quickGazInAir = true;
    sound._outFuelAs = AddOwnSound(vehicle, folder + "Stall", 0.6f);

    sound._crackBones = AddOwnSound(vehicle, "Riding/Crash");
    // This source and the two for landing and braking get no clip here, because the choice depends
    // on the take or the ground. The candidates are stored beside them.
    sound._boost = vehicle.Add<AudioSource>();
    sound._boosts = LoadClips("Riding/BoostStart");
    // Starts at volume 0, so it cannot be heard until the volume is raised.
    sound._boostLoop = AddOwnSound(vehicle, "Riding/BoostLoop", 0);
    sound._landing = vehicle.Add<AudioSource>();
    sound._braking = vehicle.Add<AudioSource>();
    // This is the table RegisterRiding registers from, so a new row there is wired here without
    // further work. For "soil" the paths are "Grounds/soil/Landing", which gathers three takes,
    // and "Grounds/soil/Skid", a single clip.
    for (const sounds::Ground& ground : sounds::Grounds()) {
        const std::string groundFolder = std::string("Grounds/") + ground.name + "/";
        sound._landingClipsByGround[ground.name] = LoadClips(groundFolder + "Landing");
        sound._brakingClipsByGround[ground.name] = LoadClip(groundFolder + "Skid");
    }
    return sound;
}

KQ::VoiceRider& AddRiderVoice(Object& rider, bool female) {
    // The folder names must match those in Throats, and the words below must match the names in
    // Shouts without their final digit; both tables are in Voices.cpp.
    const std::string folder = female ? "Voices/female/" : "Voices/male/";
    auto& voice = rider.Add<KQ::VoiceRider>();
    voice._excitementShouts = LoadClips(folder + "Excitement");
    voice._effortShouts = LoadClips(folder + "Effort");
    voice._dieShouts = LoadClips(folder + "Die");
    voice._hurtShouts = LoadClips(folder + "Hurt");
    // One mouth: a new shout cuts the last one short.
    voice._excitementShoutsAs = voice._effortShoutsAs = voice._hurtShoutsAs = rider.Add<AudioSource>();
    // Dying has a source of its own, so a shout on the shared one does not replace the cry.
    voice._dieShoutsAs = rider.Add<AudioSource>();
    return voice;
}

}  // namespace content
