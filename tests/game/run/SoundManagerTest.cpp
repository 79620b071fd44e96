/*
 * These tests check which music plays, and how loud, as a scene goes from start to run, crash and
 * victory, and how the switches and a pause act on the sounds. A test enters a scene with its own
 * manager, asks for music and steps time with RunFor until the fades are over. The sound switch
 * outlives a scene, while a pause ends with it.
 */
#include "content/sounds/Sounds.h"
#include "game/run/SingletonRace.h"
#include "game/run/SoundManager.h"
#include "support/GameTest.h"

using namespace engine;
using content::Music;
using KQ::SoundManager;

namespace {

class SoundManagerTest : public test::GameTest {
protected:
    SoundManagerTest() { content::RegisterSounds(); }

    SoundManager& EnterScene(Music music) {
        world.ReplaceScene([music] { content::AddSoundManager(music); });
        Tick();
        // The manager belongs to this scene, so the reference must not be used after the next
        // EnterScene.
        return *KQ::Race()._soundManager;
    }

    // A stopped source reads as 0 whatever its volume, so stopped and faded out look alike.
    static float Level(const SoundManager::Source& music) { return music->IsPlaying() ? music->_volume : 0; }
};

TEST_F(SoundManagerTest, TheSoundSwitchSilencesEffectsAtOnceAndInLaterScenes) {
    EXPECT_TRUE(EnterScene(Music::Basecamp)._gameMusic->IsPlaying());
    // The argument says whether sound is on, so false silences it.
    SoundManager::PlayMuteSound(false);
    EXPECT_TRUE(AudioListener::IsMuted(AudioGroup::Effects));
    EXPECT_FALSE(AudioListener::IsMuted(AudioGroup::Music));

    AudioListener::SetMuted(AudioGroup::Effects, false);  // as after a new start of the game
    EXPECT_FALSE(EnterScene(Music::Basecamp)._gameMusic->IsPlaying());
    EXPECT_TRUE(AudioListener::IsMuted(AudioGroup::Effects));
    SoundManager::PlayMuteSound(true);
    EXPECT_FALSE(AudioListener::IsMuted(AudioGroup::Effects));
}

TEST_F(SoundManagerTest, TheMusicFollowsARunThroughACrashToVictory) {
    SoundManager& sound = EnterScene(Music::Chapter1);
    sound.PlayMusicStart();
    EXPECT_EQ(Level(sound._gameMusic_start), 0.5f);
    sound.PlayGameMusic(1);
    RunFor(1.1f);
    EXPECT_EQ(Level(sound._gameMusic_start), 0);
    EXPECT_EQ(Level(sound._gameMusic), 0.5f);

    sound.PlayFailMusic(1);
    // At 6 s the fail music still plays; by 8.1 s the game music has come back by itself.
    RunFor(6);
    EXPECT_EQ(Level(sound._gameMusic), 0);
    EXPECT_EQ(Level(sound._failMusic), 0.5f);
    RunFor(2.1f);
    EXPECT_EQ(Level(sound._gameMusic), 0.5f);
    EXPECT_EQ(Level(sound._failMusic), 0);

    sound.PlayVictoryMusic(1);
    RunFor(1.1f);
    EXPECT_FALSE(sound._gameMusic->IsPlaying());
    EXPECT_EQ(Level(sound._victoryMusic), 0.5f);
}

TEST_F(SoundManagerTest, AVictorySoonAfterACrashKeepsItsMusic) {
    SoundManager& sound = EnterScene(Music::Chapter1);
    sound.PlayFailMusic(1);
    RunFor(5);
    sound.PlayVictoryMusic(1);
    // 5 + 4 = 9 s after the crash, past the moment when the game music would have come back over
    // the victory.
    RunFor(4);
    EXPECT_EQ(Level(sound._victoryMusic), 0.5f);
    EXPECT_EQ(Level(sound._gameMusic), 0);
}

TEST_F(SoundManagerTest, TheMusicSwitchStopsTheLoopButNotTheFanfares) {
    SoundManager& sound = EnterScene(Music::Chapter2);
    sound.PlayGameMusic(1);
    sound.PlayMuteMusic(false);
    sound.PlayGameMusic(1);
    EXPECT_FALSE(sound._gameMusic->IsPlaying());
    sound.PlayVictoryMusic(1);
    EXPECT_TRUE(sound._victoryMusic->IsPlaying());

    sound.PlayMuteMusic(true);
    // No new PlayGameMusic is needed: switching the music on again brings the loop back.
    RunFor(1.1f);
    EXPECT_EQ(Level(sound._gameMusic), 0.5f);
}

TEST_F(SoundManagerTest, LessonCuesPlayThroughAPauseThatEndsWithTheScene) {
    SoundManager& sound = EnterScene(Music::Chapter1);
    AudioListener::SetPaused(true);
    sound.PauseTutoSound_start();
    sound.PlayCountDownLong();
    RunFor(0.2f);
    // The lesson cue runs on through the pause, while the countdown was started but stands at 0.
    EXPECT_GT(sound._pauseTutoSound_start->PlaybackTime(), 0.1f);
    EXPECT_EQ(sound._countDownLong->PlaybackTime(), 0);
    EnterScene(Music::Basecamp);
    EXPECT_FALSE(AudioListener::IsPaused());
}

}  // namespace
