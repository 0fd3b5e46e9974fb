// The cut-scene's typing and voice, driven as its timeline would call them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/core/test_support.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/label.h"
#include "foundation/dialogue/cutscene_dialogue_manager.h"
#include "foundation/dialogue/playable_director_controller.h"

namespace foundation {
namespace {

using engine::Label;
using engine::Object;

// Runs an engine by hand, tick by tick at 60 a second. Make() builds a dialogue with its label,
// and Gaps() turns the typing into tick counts. `label` points to the label of the latest Make(),
// so that is the one Gaps() watches.
class CutsceneDialogueTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine = std::make_unique<engine::Engine>(engine::testing::ManualSettings());
    // No sound device is opened; the tests read the names of played clips with TakePlayedSounds()
    // instead.
    audio = &engine->AddSystem<engine::AudioSystem>(
        engine::AudioSystem::Settings{.assetsDir = PUDDLEWICK_BUILD_DIR "/assets", .device = false});
    engine->RegisterScene("Test", [](engine::Scene&) {});
    engine->Start("Test");
  }
  void TearDown() override {
    // `audio` and `label` point into the engine and must not be used after this.
    engine.reset();
    EngineTest::TearDown();
  }

  // `shown` is the label's text before the manager is added. It has to be there by then, because
  // the manager may take it over as its sentence at that moment. Dialogues from earlier calls stay
  // in the scene.
  CutsceneDialogueManager& Make(CutsceneDialogueManager::Settings settings, const std::string& shown = "") {
    Object& o = engine->activeScene().Create("Dialogue");
    // Away from the origin, so that a voice coming from the label can be told from one without a
    // place.
    o.transform().SetPosition(3, 2);
    label = &o.Add<Label>(Label::Settings{.text = shown});
    settings.textLabel = engine::Ref<Label>(*label);
    return o.Add<CutsceneDialogueManager>(std::move(settings));
  }

  /// The ticks between one change of the label and the next, until it has been still for 2 s.
  std::vector<int> Gaps() {
    std::vector<int> gaps;
    std::string last = label->text();
    int since = 0;
    // The longest rest is 42 ticks, so 120 ticks without a change cannot be a pause in the typing.
    while (since < 120) {
      engine->Tick();
      // Counted before the comparison, so a change in the very next tick is a gap of 1.
      ++since;
      if (label->text() != last) {
        gaps.push_back(since);
        last = label->text();
        since = 0;
      }
    }
    return gaps;
  }

  std::unique_ptr<engine::Engine> engine;
  engine::AudioSystem* audio = nullptr;
  Label* label = nullptr;
};

// Rests of 0.05, 0.4 and 0.7 s are 3, 24 and 42 ticks.
TEST_F(CutsceneDialogueTest, EachCharacterIsFollowedByItsOwnRest) {
  auto& dialogue = Make({.sentenceText = "ab, cde.x"});
  dialogue.ReadText();
  EXPECT_EQ(label->text(), "a");
  // The first character appears within ReadText(), so nine characters leave eight gaps. A rest
  // belongs to the character just typed: 24 stands between the comma and the space, 42 between the
  // full stop and "x".
  EXPECT_EQ(Gaps(), (std::vector<int>{3, 3, 24, 3, 3, 3, 3, 42}));
  EXPECT_EQ(label->text(), "ab, cde.x");

  struct Case {
    const char* character;
    int rest;
  };
  for (Case c : {Case{"!", 42}, Case{"?", 42}, Case{"\n", 42}, Case{",", 24}, Case{" ", 3}, Case{"q", 3}}) {
    // The "z" makes the rest measurable, since a gap is noted only when another character appears.
    auto& one = Make({.sentenceText = std::string(c.character) + "z"});
    one.ReadText();
    EXPECT_EQ(Gaps(), std::vector<int>{c.rest}) << "after '" << c.character << "'";
  }
}

TEST_F(CutsceneDialogueTest, WordsAreTypedWholeWithASpaceAfterEach) {
  auto& dialogue = Make({.sentenceText = "hi  there", .typeWords = true});
  dialogue.ReadText();
  EXPECT_EQ(label->text(), "hi ");
  // Two spaces enclose an empty word that takes a turn of its own: "hi ", then "hi  ", then "hi
  // there ", each 12 ticks or 0.2 s apart.
  EXPECT_EQ(Gaps(), (std::vector<int>{12, 12}));
  EXPECT_EQ(label->text(), "hi  there ");

  auto& empty = Make({.sentenceText = "", .typeWords = true});
  empty.ReadText();
  // Typed by words, an empty sentence is still one empty word with its space after it; typed by
  // characters, as below, it shows nothing.
  EXPECT_EQ(label->text(), " ");
  EXPECT_TRUE(Gaps().empty());

  auto& nothing = Make({.sentenceText = ""});
  nothing.ReadText();
  EXPECT_EQ(label->text(), "");
  EXPECT_TRUE(Gaps().empty());
}

TEST_F(CutsceneDialogueTest, TheLabelsOwnTextBecomesTheSentenceUnlessToldOtherwise) {
  // The label's "Hello" displaces the configured "never", and the label is cleared before any
  // reading starts.
  auto& own = Make({.sentenceText = "never"}, "Hello");
  EXPECT_EQ(label->text(), "");
  EXPECT_EQ(own.sentenceText(), "Hello");
  own.ReadText();
  Gaps();
  EXPECT_EQ(label->text(), "Hello");

  auto& kept = Make({.useOriginaText = false, .sentenceText = "yo"}, "Hey ");
  EXPECT_EQ(label->text(), "Hey ");
  kept.ReadText();
  Gaps();
  EXPECT_EQ(label->text(), "Hey yo") << "typing goes on after what the label shows";

  // Characters of several bytes are typed whole.
  auto& accented = Make({.sentenceText = "né"});
  accented.ReadText();
  EXPECT_EQ(label->text(), "n");
  // One rest of 3 ticks brings both UTF-8 bytes of "é" at once; stepping by bytes would show half
  // a character here.
  engine->RunTicks(3);
  EXPECT_EQ(label->text(), "né");
}

TEST_F(CutsceneDialogueTest, TheVoiceSpeaksWhereTheSpeakerStandsAndOnlyWhenAliveOnRead) {
  Object& speaker = engine->activeScene().Create("Speaker");
  speaker.transform().SetPosition(-4, 1);
  // A clip is set but `alive` is not: reading stays silent, while a direct PlayClip() still
  // sounds.
  auto& quiet = Make({.sentenceText = "a", .clip = "pop", .source_of_sound = engine::Ref<Object>(speaker)});
  quiet.ReadText();
  EXPECT_TRUE(audio->TakePlayedSounds().empty());
  quiet.PlayClip();
  EXPECT_EQ(audio->TakePlayedSounds(), std::vector<std::string>{"pop"});
  EXPECT_EQ(quiet.sound_pos(), glm::vec3(-4, 1, 0));

  auto& alive = Make({.sentenceText = "a", .clip = "pop", .alive = true});
  alive.ReadText();
  EXPECT_EQ(audio->TakePlayedSounds(), std::vector<std::string>{"pop"});
  alive.PlayClip();
  EXPECT_EQ(alive.sound_pos(), glm::vec3(3, 2, 0)) << "without a speaker the voice comes from the label";
  // Takes away the sound of the PlayClip() above, so that the last check sees only what `mute`
  // does, which has no clip to play.
  audio->TakePlayedSounds();

  auto& mute = Make({.sentenceText = "a", .alive = true});
  mute.PlayClip();
  mute.ReadText();
  EXPECT_TRUE(audio->TakePlayedSounds().empty());
}

TEST_F(CutsceneDialogueTest, TheEndOfATimelineIsPassedOnToWhoeverListens) {
  auto& director = engine->activeScene().Create("Director").Add<PlayableDirectorController>();
  // Without a listener the call must simply pass. The listener added afterwards hears the second
  // call alone, hence 1.
  director.AnimationDone();
  int heard = 0;
  director.animationDoneEvent.Add([&] { ++heard; });
  director.AnimationDone();
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace foundation
