// A mini-game's named sound table: its lookups, its installing, and playing through the shared
// sound player.
#include "audio_fixture.h"
#include "foundation/audio/sound_fx_manager.h"
#include "foundation/audio/sound_repositroy.h"

namespace foundation::testing {
namespace {

// Asks for the table by injection, as a mini-game's parts do.
class Splasher : public engine::Component {
 public:
  // Only a reference to the table is kept; the scene owns the table itself.
  void Construct(SoundRepositroy& table) { sounds = table; }
  engine::Ref<SoundRepositroy> sounds;
};

class SoundRepositroyTest : public GameSoundTest {
 protected:
  // Returns the table that the Splasher was handed, not one looked up directly, so each test that
  // starts this way also relies on the injection working.
  SoundRepositroy& StartWithTable(std::vector<NamedSound> table) {
    StartIn("Pool", [table](engine::Scene& scene) {
      scene.Create("Sounds").Add<SoundRepositroy>(SoundRepositroy::Settings{.sounds = table});
      scene.Create("Splasher").Add<Splasher>();
    });
    return *engine::FindObjectOfType<Splasher>()->sounds;
  }
};

TEST_F(SoundRepositroyTest, LookupsFollowTheTable) {
  // The rows cover a choice of two clips, a name listed twice, and a name with no clips.
  SoundRepositroy& table = StartWithTable({{"yay", {"coin", "pop"}}, {"splash", {"tap"}}, {"splash", {"whoosh"}}, {"none", {}}});
  EXPECT_EQ(table.Instance(), &table) << "installed: it is its own instance";
  struct Case {
    const char* name;
    const char* first;  // null: nothing
  };
  // With false the first clip of the row is given, so "yay" is "coin". Of two rows with one name
  // the later wins, so "splash" is "whoosh". A row without clips gives null, just as an unknown
  // name does.
  for (Case c : {Case{"yay", "coin"}, Case{"splash", "whoosh"}, Case{"none", nullptr}, Case{"boing", nullptr}}) {
    SCOPED_TRACE(c.name);
    engine::ClipRef clip = table.GetAudioClip(c.name, false);
    EXPECT_EQ(clip ? clip->name() : "", c.first ? c.first : "");
  }
  std::set<std::string> picked;
  // With true the clip is picked at random. If both are equally likely, thirty picks miss one of
  // them about once in 500 million runs.
  for (int i = 0; i < 30; ++i) picked.insert(table.GetAudioClip("yay", true)->name());
  EXPECT_EQ(picked, (std::set<std::string>{"coin", "pop"}));
}

TEST_F(SoundRepositroyTest, PlaysThroughTheSharedPlayerAndStopsByTheClipsOwnName) {
  SoundRepositroy& table = StartWithTable({{"yay", {"coin"}}, {"coin", {"coin"}}, {"tune", {"town"}}});
  EXPECT_EQ(table.PlaySound("yay", 0.0f, true)->name(), "coin");
  // An unknown name gives null and writes one line to the log, which is counted below; it does not
  // stop the test's other sound.
  EXPECT_EQ(table.PlaySound("boing"), nullptr);
  engine->Tick();
  EXPECT_EQ(Played(), (Names{"coin"}));
  EXPECT_EQ(LinesWith("Clip is not found"), 1);

  table.StopSound("yay");
  Run(120);
  EXPECT_EQ(sounds->CountPlaying("coin"), 1) << "the table's name is not the clip's: the loop goes on";
  table.StopSound("coin");
  EXPECT_EQ(sounds->CountPlaying("coin"), 0);

  // Music goes to the shared player's single music source, so the test watches that source and not
  // the clip count.
  table.PlayMusic("tune");
  EXPECT_TRUE(audio->GetMusicSource()->isPlaying());
  table.StopAllMusic();
  EXPECT_FALSE(audio->GetMusicSource()->isPlaying());
}

TEST_F(SoundRepositroyTest, SaysWhenItIsSwitchedOffAndWhenItGoes) {
  // Registered before the start so that the later Load has a scene to go to.
  engine->RegisterScene("Street", [](engine::Scene&) {});
  SoundRepositroy& table = StartWithTable({});
  table.object().SetActive(false);
  EXPECT_EQ(LinesWith("Sound Repo has been disabled."), 1);
  // Leaving the scene destroys the table, even though it is switched off by now. The reference to
  // it must not be used after this line.
  Load("Street");
  EXPECT_EQ(LinesWith("Sound Repo has been destroyed."), 1);
}

TEST_F(GameSoundTest, AWorldSoundPlaysWhereItsSourceStands) {
  StartIn("Street", [](engine::Scene&) {});
  engine::Object& horn = engine->activeScene().Create("Horn");
  // The source stands apart from the car that carries the manager, so the position checked below
  // can only come from the horn.
  horn.transform().SetPosition({3.0f, 1.0f, 0.0f});
  auto& fx = engine->activeScene().Create("Car").Add<SoundFXManager>(
      SoundFXManager::Settings{.sourceOfSound = horn, .clipList = {"pop", "tap"}, .alive = true, .volume = 0.5f});
  struct Case {
    int index;
    const char* played;  // null: the index is out of bounds
  };
  // The list has two clips, so 0 and 1 are valid, 2 is just past the end and -1 lies before the
  // start.
  for (Case c : {Case{0, "pop"}, Case{1, "tap"}, Case{2, nullptr}, Case{-1, nullptr}}) {
    SCOPED_TRACE(c.index);
    fx.PlayClipFromList(c.index);
    EXPECT_EQ(Played(), c.played ? Names{c.played} : Names{});
    // Each count covers only lines not yet counted: the index -1 expects one line again, not two.
    EXPECT_EQ(LinesWith("Clip index out of bound"), c.played ? 0 : 1);
  }
  EXPECT_EQ(fx.soundPos(), glm::vec3(3.0f, 1.0f, 0.0f));

  fx.PlayExternalClip(nullptr);
  EXPECT_EQ(LinesWith("Audio clip not defined"), 1);
  // From here even a valid clip is refused with a message. The final check covers both refusals,
  // the null clip and the one asked for while not alive.
  fx.SetAlive(false);
  fx.PlayExternalClip(Clip("coin"));
  EXPECT_EQ(LinesWith("Enable _Alive_ to play clips"), 1);
  EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace foundation::testing
