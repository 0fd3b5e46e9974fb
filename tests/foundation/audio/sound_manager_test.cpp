// The older screens' sound manager: its switches and volumes from the preference store, the one
// manager of the run (a bare stand-in gives way to the real one), and what it plays.
#include "audio_fixture.h"
#include "engine/audio/audio_listener.h"
#include "foundation/audio/sound_manager.h"

namespace foundation::testing {
namespace {

using engine::AudioSource;

// Checks the older sound manager against the preference store, the listener and the sources it
// plays on. Most tests start a Splash scene holding a full manager, call it and read the results
// back from the store or the sources. Stored values must be written before that scene starts,
// because the manager takes its switches and volumes from them. The manager outlives its scene, so
// tests can load others and go on using it.
class SoundManagerTest : public GameSoundTest {
 protected:
  /// Starts a scene that places the real manager, as the splash does.
  SoundManager& StartWithManager() {
    StartIn("Splash", [](engine::Scene& scene) { MakeSoundManager(scene); });
    // The manager is there as soon as Start has built the scene, so no tick is needed before
    // taking it.
    return *SoundManager::Existing();
  }
};

TEST_F(SoundManagerTest, SwitchesAndVolumesComeFromTheStore) {
  struct Case {
    const char* name;
    std::function<void()> store;
    bool sound, music;
    float soundVolume, musicVolume;
  };
  namespace Prefs = engine::Prefs;
  // The two switches read odd values differently: effects are on for 1 alone, so 2 turns them off,
  // while music is off for 0 alone, so 2 leaves it on. With nothing stored both are on, at volumes
  // 1.0 and 0.5.
  const Case cases[] = {
      {"first run", [] {}, true, true, 1.0f, 0.5f},
      {"effects off", [] { Prefs::SetInt("sound_enable", 0); }, false, true, 1.0f, 0.5f},
      {"only 1 is on", [] { Prefs::SetInt("sound_enable", 2); }, false, true, 1.0f, 0.5f},
      {"music off", [] { Prefs::SetInt("music_enable", 0); }, true, false, 1.0f, 0.5f},
      {"only 0 is off", [] { Prefs::SetInt("music_enable", 2); }, true, true, 1.0f, 0.5f},
      {"volumes", [] { Prefs::SetFloat("sound_volume", 0.3f), Prefs::SetFloat("music_volume", 0.7f); }, true, true, 0.3f, 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty store and no manager from the case before. The first TearDown
    // closes the world the test framework set up, and the last SetUp is closed by the framework,
    // so the pairs stay even.
    TearDown();
    SetUp();
    // This has to come after SetUp, which makes the store, and before the manager starts and reads
    // it.
    c.store();
    SoundManager& manager = StartWithManager();
    EXPECT_EQ(manager.SoundEnabled(), c.sound);
    EXPECT_EQ(manager.MusicEnabled(), c.music);
    EXPECT_FLOAT_EQ(manager.SoundVolume(), c.soundVolume);
    EXPECT_FLOAT_EQ(manager.MusicVolume(), c.musicVolume);
    EXPECT_EQ(sounds->listenerPaused(), !c.sound) << "effects off hold the listener";
    // Effects are silenced by pausing the listener, so the music source must ignore that pause or
    // the tune would stop with them.
    EXPECT_TRUE(manager.musicSource()->ignoreListenerPause());
  }
}

TEST_F(SoundManagerTest, WithEffectsOffTheMusicStillPlays) {
  engine::Prefs::SetInt("sound_enable", 0);
  SoundManager& manager = StartWithManager();
  manager.PlayBackgroundMusic(Clip("town"));
  manager.PlayClickSound();
  // 30 ticks are half a second, and the tune's time moves on by exactly that although the listener
  // is paused.
  Run(30);
  EXPECT_NEAR(manager.musicSource()->time(), 0.5, 1e-6);
  EXPECT_EQ(Played(), (Names{"town"})) << "the click is not played while effects are off";
}

TEST_F(SoundManagerTest, TheRealManagerReplacesABareOneAndOutlivesEveryLaterOne) {
  engine->RegisterScene("Menu", [](engine::Scene& scene) { MakeSoundManager(scene); });
  engine->RegisterScene("Street", [](engine::Scene&) {});
  StartIn("Empty", [](engine::Scene&) {});
  // With no manager placed yet, Instance makes a bare one without an effects source; asking it for
  // a click must do no harm.
  SoundManager& bare = SoundManager::Instance();
  bare.PlayClickSound();
  EXPECT_EQ(bare.soundSource(), nullptr) << "made before the splash: it plays nothing";
  // A Ref turns false once its object is destroyed, so it can be tested after the load, when the
  // plain reference may no longer be used.
  engine::Ref<SoundManager> bareRef = bare;

  engine->RegisterScene("Splash", [](engine::Scene& scene) { MakeSoundManager(scene); });
  Load("Splash");
  engine->Tick();
  SoundManager& real = SoundManager::Instance();
  EXPECT_FALSE(bareRef) << "the bare one has gone";
  ASSERT_NE(real.soundSource(), nullptr);
  engine::Ref<SoundManager> realRef = real;

  Load("Menu");
  engine->Tick();
  EXPECT_EQ(&SoundManager::Instance(), realRef.get()) << "a manager placed in a later scene goes";
  EXPECT_EQ(engine::FindObjectsOfType<SoundManager>().size(), 1u);
  // Street places no manager, so the one still alive here has outlasted both Splash and Menu.
  Load("Street");
  EXPECT_TRUE(realRef) << "and the real one lives on";
}

TEST_F(SoundManagerTest, SwitchesAndVolumesAreStored) {
  SoundManager& manager = StartWithManager();
  manager.PlayBackgroundMusic(Clip("town"));
  manager.ToggleMusicEnable();
  EXPECT_FALSE(manager.MusicEnabled());
  // The fallback of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(engine::Prefs::GetInt("music_enable", -1), 0);
  EXPECT_FALSE(prefs->store().dirty()) << "written to disk at once";
  EXPECT_TRUE(manager.musicSource()->isPlaying()) << "muted, it plays on silently";
  manager.ToggleMusicEnable();
  EXPECT_EQ(engine::Prefs::GetInt("music_enable", -1), 1);

  // Effects are on, so true turns them off, and the false further down turns them on again: the
  // opposite of what reading the argument would give.
  manager.ToggleSoundEnable(true);
  EXPECT_FALSE(manager.SoundEnabled()) << "the argument is not read: it flips";
  EXPECT_EQ(engine::Prefs::GetInt("sound_enable", -1), 0);
  EXPECT_TRUE(sounds->listenerPaused());
  manager.ToggleSoundEnable(false);
  EXPECT_TRUE(manager.SoundEnabled());
  EXPECT_EQ(engine::Prefs::GetInt("sound_enable", -1), 1);
  EXPECT_FALSE(sounds->listenerPaused());

  manager.MusicVolume(0.8f);
  manager.SoundVolume(0.4f);
  EXPECT_FLOAT_EQ(manager.musicSource()->volume(), 0.8f);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("music_volume"), 0.8f);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("sound_volume"), 0.4f);
}

TEST_F(SoundManagerTest, EffectsPlayOnTheEffectsSource) {
  SoundManager& manager = StartWithManager();
  AudioSource& effects = *manager.soundSource();
  // PlaySound stops what the source is playing unless its second argument is true. The oops
  // therefore ends the coin, and the pop leaves the oops ringing.
  manager.PlaySound(Clip("coin"));
  manager.PlaySound(Clip("oops"));
  EXPECT_EQ(sounds->CountPlaying("coin"), 0) << "a single-channel sound stops the one before";
  manager.PlaySound(Clip("pop"), true);
  EXPECT_EQ(sounds->CountPlaying("oops"), 1) << "a multi-channel one plays over it";
  // The last argument of PlaySound2 decides what happens on a busy source: false drops the sound,
  // true plays it over the others. The dropped tap is not listed, so Played shows one tap and not
  // two.
  manager.PlaySound2(Clip("tap"), true, false);
  EXPECT_EQ(sounds->CountPlaying("tap"), 0) << "not while the source is busy";
  manager.PlaySound2(Clip("tap"), true, true);
  EXPECT_EQ(sounds->CountPlaying("tap"), 1);
  manager.StopSound();
  EXPECT_FALSE(effects.isPlaying());
  EXPECT_EQ(Played(), (Names{"coin", "oops", "pop", "tap"}));

  std::vector<engine::ClipRef> clips{Clip("click"), Clip("tap")};
  for (int i = 0; i < 10; ++i) {
    engine::ClipRef clip = manager.PlayRandomSound(clips);
    ASSERT_TRUE(clip);
    EXPECT_EQ(effects.clip(), clip);
    // A random effect also gets a pitch within 5 percent of normal; ten rounds check that the
    // range holds.
    EXPECT_GE(effects.pitch(), 0.95f);
    EXPECT_LE(effects.pitch(), 1.05f);
  }
  EXPECT_EQ(manager.PlayRandomSound({}), nullptr);
  manager.ToggleSoundEnable();
  EXPECT_EQ(manager.PlayRandomSound(clips), nullptr) << "effects off";
}

TEST_F(SoundManagerTest, TheTuneChangesOnlyForANewOneAndTheAmbienceStopsWithTheScene) {
  engine->RegisterScene("Street", [](engine::Scene&) {});
  SoundManager& manager = StartWithManager();
  AudioSource& music = *manager.musicSource();
  manager.PlayBackgroundMusic(Clip("town"));
  Run(60);
  // Neither the tune already playing nor a null clip may touch the source. After 60 ticks the time
  // is 1.0, and a restart would have put it back to 0.
  manager.PlayBackgroundMusic(Clip("town"));
  manager.PlayBackgroundMusic(nullptr);
  EXPECT_NEAR(music.time(), 1.0, 1e-6) << "the same tune plays on";
  manager.PlayBackgroundMusic(Clip("coin"));
  EXPECT_EQ(music.clip()->name(), "coin");
  EXPECT_NEAR(music.time(), 0.0, 1e-6);
  manager.StopBackgroundMusic();
  EXPECT_FALSE(music.isPlaying());

  manager.PlayAmbienceSound(Clip("town"));
  manager.PlayAmbienceSound(Clip("coin"));
  EXPECT_EQ(manager.ambienceSource()->clip()->name(), "town") << "a playing ambience is not replaced";
  EXPECT_EQ(LinesWith("playing AmbienceSound"), 1);
  // The manager survives the load and its ambience source can still be read, but the sound on it
  // ends with the scene.
  Load("Street");
  EXPECT_FALSE(manager.ambienceSource()->isPlaying());
}

}  // namespace
}  // namespace foundation::testing
