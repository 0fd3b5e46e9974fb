// The shared sound player: its pool, delayed and looping plays, the scene's table of sounds, the
// music channels and the volumes.
#include "audio_fixture.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/backgorund_scene_audio.h"
#include "foundation/audio/scene_mono_installer.h"

namespace foundation::testing {
namespace {

using engine::AudioSource;

// Checks the shared sound player by what its sources hold and by the list of sounds started, on a
// clock of 60 ticks a second. A test starts a scene, asks the player for sounds, lets ticks pass
// and then looks. The player is made in the fixture's persistent scene, so it and its sources
// carry over when a test loads another scene. Played and LinesWith empty their lists as they read
// them, so a check covers what came since the one before it.
class AudioServiceTest : public GameSoundTest {
 protected:
  // The pooled sources are expected to be the first children of the player's object, in pool
  // order; with another child ahead of them the index would point at the wrong source.
  AudioSource& Source(size_t index) { return *audio->object().child(index).Get<AudioSource>(); }
  AudioSource& Music() { return *audio->GetMusicSource(); }
  AudioSource& Ambient() { return *audio->object().FindDeep("Ambient")->Get<AudioSource>(); }
};

/// A scene with its own table of sounds, wired as every scene of the game is.
engine::SceneBuilder SceneWith(std::vector<std::string> clips) {
  // The list is copied into the builder, because the builder runs when the scene is loaded, after
  // this call's own list has gone.
  return [clips](engine::Scene& scene) {
    engine::Object& root = scene.Create("Sounds");
    // The table is added first, since the installer's settings take a reference to it.
    auto& data = root.Add<AudioSceneData>(AudioSceneData::Settings{.clips = clips});
    root.Add<SceneMonoInstaller>(SceneMonoInstaller::Settings{.audioSceneData = data});
  };
}

class SmallPool : public AudioServiceTest {
 protected:
  // Set in the constructor because SetUp builds the player with this count; a change in the test
  // body would come too late.
  SmallPool() { pooled = 3; }
};

TEST_F(SmallPool, EffectsTakeTheFirstFreeSourceAndCutTheFirstWhenAllAreBusy) {
  StartIn("Room", [](engine::Scene&) {});
  audio->PlaySound(Clip("coin"));
  audio->PlaySound(Clip("oops"));
  // Asking for a free source does not reserve it: the click that follows still lands in source 2.
  EXPECT_EQ(audio->GetAvariableSource(), &Source(2));
  audio->PlaySound(Clip("click"));
  audio->PlaySound(Clip("tap"));
  EXPECT_EQ(Source(0).clip()->name(), "tap") << "every source was busy: the first one's coin is cut";
  EXPECT_EQ(Source(1).clip()->name(), "oops");
  EXPECT_EQ(Source(2).clip()->name(), "click");
  // The list holds sounds started, not sounds that finished, so the coin is in it although the tap
  // cut it.
  EXPECT_EQ(Played(), (Names{"coin", "oops", "click", "tap"}));

  Run(6);  // the tap and the click are over, the oops rings on
  EXPECT_EQ(audio->GetAvariableSource(), &Source(0));
  // The pop goes to source 0 and the oops still holds source 1, so the next free one is source 2.
  audio->PlaySound(Clip("pop"));
  EXPECT_EQ(audio->GetAvariableSource(), &Source(2));
}

TEST_F(AudioServiceTest, ADelayedSoundWaitsItsTimeAndOutlivesTheSceneThatAskedForIt) {
  engine->RegisterScene("Street", [](engine::Scene&) {});
  StartIn("Room", [](engine::Scene&) {});
  audio->PlaySound(Clip("click"), 0.0f, false);
  EXPECT_TRUE(Played().empty()) << "a delay of 0 plays on the next tick";
  engine->Tick();
  EXPECT_EQ(Played(), (Names{"click"}));

  // Half a second is 30 ticks. After 28 nothing may have played; the load takes one more and
  // Run(2) brings the count to 31, just past the time due. A delay that ended with Room would
  // leave the list empty.
  audio->PlaySound(Clip("coin"), 0.5f, false);
  Run(28);
  EXPECT_TRUE(Played().empty());
  Load("Street");
  Run(2);
  EXPECT_EQ(Played(), (Names{"coin"})) << "due half a second after it was asked for, in the next scene";
}

TEST_F(AudioServiceTest, ALoopPlaysUntilAStopClearsItsLoop) {
  StartIn("Room", [](engine::Scene&) {});
  audio->PlaySound(Clip("click"), 0.0f, true);
  audio->PlaySound(Clip("coin"), 0.0f, true);
  // A click played once is over within 6 ticks, as the pool test shows, so a source still playing
  // it after 200 must be looping.
  Run(200);
  EXPECT_TRUE(Source(0).isPlaying());
  EXPECT_TRUE(Source(1).isPlaying());

  audio->StopSound("coin");
  EXPECT_TRUE(Source(0).isPlaying()) << "only the coin's source stops";
  EXPECT_FALSE(Source(1).isPlaying());
  EXPECT_FALSE(Source(1).loop());

  audio->StopSound();
  EXPECT_FALSE(Source(0).isPlaying());
  EXPECT_FALSE(Source(0).loop());
  Run(10);
  EXPECT_FALSE(Source(0).isPlaying());
  // A loop is listed once, when it starts, however often it comes round.
  EXPECT_EQ(Played(), (Names{"click", "coin"}));
}

class OneSource : public AudioServiceTest {
 protected:
  OneSource() { pooled = 1; }
};

// An effect that takes over a source left looping plays once, not for ever.
TEST_F(OneSource, AnEffectPlayedAtOnceOnALoopingSourcePlaysOnce) {
  StartIn("Room", [](engine::Scene&) {});
  audio->PlaySound(Clip("tap"), 0.0f, true);
  // A play with a delay, even of 0, starts on a tick, so one must pass before the source has its
  // clip and its loop flag.
  engine->Tick();
  ASSERT_TRUE(Source(0).loop());

  audio->PlaySound(Clip("coin"));
  EXPECT_EQ(Source(0).clip()->name(), "coin");
  EXPECT_FALSE(Source(0).loop());
  // The coin is shorter than 55 ticks, so a source still playing here would mean that the tap's
  // loop flag had stayed on.
  Run(55);
  EXPECT_FALSE(Source(0).isPlaying());
  EXPECT_EQ(Played(), (Names{"tap", "coin"}));
}

TEST_F(AudioServiceTest, SoundsByNameComeFromTheCurrentScenesTable) {
  engine->RegisterScene("Room", SceneWith({"click", "coin"}));
  engine->RegisterScene("Street", SceneWith({"pop"}));
  audio->PlaySoundByName("coin");
  engine->Tick();
  EXPECT_EQ(LinesWith("not found"), 0) << "no scene has handed over a table yet: nothing, quietly";

  engine->Start("Room");
  audio->PlaySoundByName("coin");
  audio->PlaySoundByName("drum");
  engine->Tick();
  EXPECT_EQ(Played(), (Names{"coin"}));
  EXPECT_EQ(LinesWith("AudioClip drum not found"), 1);

  Load("Street");
  // Room's table had the coin and Street's does not: loading a scene replaces the table, it does
  // not add to it.
  audio->PlaySoundByName("coin");
  audio->PlaySoundByName("pop", 0.25f);
  // A quarter of a second is 15 ticks, with one to spare.
  Run(16);
  EXPECT_EQ(Played(), (Names{"pop"}));
  EXPECT_EQ(LinesWith("AudioClip coin not found"), 1);
}

TEST_F(AudioServiceTest, AMissingClipIsALogLineAndSilence) {
  StartIn("Room", [](engine::Scene&) {});
  audio->PlaySound(nullptr);
  audio->PlaySound(nullptr, 0.0f, true);
  audio->PlayMusic(nullptr);
  audio->PlayAmbientMusic(nullptr);
  EXPECT_EQ(audio->PlayRandomSound({}), nullptr);
  // The looping play would start on a tick, so one passes before the silence is checked. The five
  // calls above give one log line each.
  engine->Tick();
  EXPECT_EQ(LinesWith("Clip is not found"), 5);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(Music().isPlaying());
}

TEST_F(AudioServiceTest, ARandomSoundIsOneOfTheListAndIsTheOnePlayed) {
  StartIn("Room", [](engine::Scene&) {});
  std::vector<engine::ClipRef> clips{Clip("click"), Clip("tap"), Clip("pop")};
  std::set<std::string> picked;
  // If the three clips are drawn evenly, the chance that 30 draws miss one of them is about 3 *
  // (2/3)^30, or 1 in 64,000.
  for (int i = 0; i < 30; ++i) {
    engine::ClipRef clip = audio->PlayRandomSound(clips);
    ASSERT_TRUE(clip);
    EXPECT_EQ(Played(), (Names{clip->name()}));
    picked.insert(clip->name());
    Run(10);
  }
  EXPECT_EQ(picked.size(), 3u);
}

TEST_F(AudioServiceTest, TheScenesTuneStartsWithTheSceneAtItsVolumeAndStopsWhenTheSceneGoes) {
  engine->RegisterScene("Street", [](engine::Scene&) {});
  StartIn("Room", [](engine::Scene& scene) {
    scene.Create("Tune").Add<BackgorundSceneAudio>(BackgorundSceneAudio::Settings{.soundTrack = "town", .audioVolume = 0.4f});
  });
  engine->Tick();
  ASSERT_TRUE(Music().isPlaying());
  EXPECT_EQ(Music().clip()->name(), "town");
  EXPECT_FLOAT_EQ(Music().volume(), 0.4f);
  EXPECT_FLOAT_EQ(audio->VolumeMusic(), 0.4f);

  Run(60);
  audio->PauseMusic();
  // These 60 ticks pass while the tune is paused. The time read below is 1.0, from the first 60;
  // without the pause it would be 2.0.
  Run(60);
  EXPECT_FALSE(Music().isPlaying());
  audio->ResumeMusic();
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_NEAR(Music().time(), 1.0, 1e-6) << "it goes on from where it paused";

  audio->PlayAmbientMusic(Clip("coin"));
  audio->StopMusic();
  EXPECT_TRUE(Ambient().isPlaying()) << "the ambient channel is its own";
  audio->PlayMusic(Clip("town"));
  EXPECT_NEAR(Music().time(), 0.0, 1e-9) << "from the beginning";
  audio->StopAllMusic();
  EXPECT_FALSE(Ambient().isPlaying());
  EXPECT_FALSE(Music().isPlaying());

  // The test starts this play itself, yet it still ends when Room, the scene with the tune, is
  // left.
  audio->PlayMusic(Clip("town"));
  Load("Street");
  EXPECT_FALSE(Music().isPlaying()) << "the tune's scene has gone";
}

TEST_F(AudioServiceTest, VolumesAreKeptAndOnlyTheMusicVolumeTurnsASource) {
  StartIn("Room", [](engine::Scene&) {});
  struct Case {
    bool mute;
    float volume;
  };
  // Kept as the older screens were written: muting sets the effects volume to 1, unmuting to 0.
  for (Case c : {Case{true, 1.0f}, Case{false, 0.0f}}) {
    // Set to 0.5 first, so that neither expected value can be left over from the round before.
    audio->VolumeSound(0.5f);
    audio->Mute(c.mute);
    EXPECT_EQ(audio->VolumeSound(), c.volume) << c.mute;
  }
  audio->VolumeSound(0.2f);
  // The effects volume is a number kept for reading back; the pooled source stays at 1.
  EXPECT_FLOAT_EQ(Source(0).volume(), 1.0f);
  audio->VolumeMusic(0.3f);
  EXPECT_FLOAT_EQ(Music().volume(), 0.3f);
  EXPECT_FLOAT_EQ(audio->VolumeMusic(), 0.3f);
}

}  // namespace
}  // namespace foundation::testing
