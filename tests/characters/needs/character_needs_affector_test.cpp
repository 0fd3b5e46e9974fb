/*
 * Checks how using an object such as a bed changes a friend's needs. Each case adds a needs
 * controller and an affector to the persistent scene, applies a finished fraction, and reads the
 * need values and the saved preferences. A gain is the base value times that fraction, and a use
 * too short to count must neither change nor save anything.
 */
#include "characters/needs/character_needs_affector.h"

#include <gtest/gtest.h>

#include "needs_fixture.h"

namespace characters {
namespace {

using enum foundation::CharactersName;
using enum foundation::CharacterNeedType;

struct NeedsAffector : testing::NeedsTest {
  CharacterNeedsAffector& AddAffector(CharacterNeedsAffector::Settings settings) {
    return engine->persistentScene().Create("Bed").Add<CharacterNeedsAffector>(std::move(settings));
  }
};

TEST_F(NeedsAffector, FillsByTheFinishedPartAndSaves) {
  struct Case {
    CharacterNeedType needToFill;
    float energyBefore, finished;
    float energyAfter;
    bool saved;
  };
  for (const Case& c : {
           // 0.2 + 0.5 * 1.0 = 0.7; the next case gains 0.5 * 0.5 = 0.25.
           Case{Energy, 0.2f, 1.0f, 0.7f, true},  // a whole nap
           Case{Energy, 0.0f, 0.5f, 0.25f, true},
           Case{Energy, 0.0f, 0.2f, 0.0f, false},  // cut short at the start: not worth a fill
           Case{Energy, 0.05f, 0.1f, 0.05f, false}, Case{Joy, 0.0f, 0.1f, 0.05f, true},  // a toy for fun always fills
       }) {
    SCOPED_TRACE(c.finished);
    // Clears the saved needs, so the key's presence at the end tells whether this case saved.
    prefs().DeleteAll();
    Own({Tibbet});
    AddNeeds(Rates({}, {}));
    SetValue(Tibbet, Energy, c.energyBefore);
    auto& bed = AddAffector({.baseChangeValues = {{Energy, 0.5f}, {Satiation, 0.5f}}, .needToFill = c.needToFill});
    bed.ChangeValues(Tibbet, c.finished);
    EXPECT_NEAR(Value(Tibbet, Energy), c.energyAfter, 1e-5);
    EXPECT_FLOAT_EQ(Value(Tibbet, Satiation), 1.0f);
    EXPECT_EQ(prefs().HasKey(foundation::SaveSystem::kNeedsKey), c.saved);
    if (c.saved) {
      EXPECT_TRUE(NeedsSaved());
    }
    // Removed at once, so the next case does not run with two controllers.
    bed.object().DestroyImmediate();
    needs->object().DestroyImmediate();
  }
}

TEST_F(NeedsAffector, WithoutBaseValuesChangesNothing) {
  Own({Tibbet});
  AddNeeds(Rates({}, {}));
  SetValue(Tibbet, Energy, 0.3f);
  prefs().DeleteAll();
  auto& stereo = AddAffector({});
  // With default settings the need to fill is Joy.
  EXPECT_EQ(stereo.NeedToFill(), Joy);
  stereo.ChangeValues(Tibbet, 1.0f);
  EXPECT_FLOAT_EQ(Value(Tibbet, Energy), 0.3f);
  EXPECT_FALSE(prefs().HasKey(foundation::SaveSystem::kNeedsKey));
}

}  // namespace
}  // namespace characters
