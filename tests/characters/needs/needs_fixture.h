#pragma once
// A small world for the friends' needs and tasks: an engine on a manual clock fixed at 2027-01-31
// 09:00 (+01:00) with the preference store, the save system on the surviving objects and an empty
// town scene, so that a needs controller or a task list can be added and ticked.
#include <gtest/gtest.h>

#include <initializer_list>

#include "../../foundation/support/foundation_fixture.h"
#include "characters/needs/characters_needs_controller.h"
#include "engine/core/scene.h"
#include "foundation/save/record_text.h"
#include "foundation/save/save_system.h"

namespace characters::testing {

using enum foundation::CharacterNeedType;

class NeedsTest : public foundation::testing::FoundationTest {
 protected:
  NeedsTest() {
    Scene("TownScene", [](engine::Scene&) {});
    Start("TownScene");
    auto& services = engine->persistentScene().Create("Services");
    save = &services.Add<foundation::SaveSystem>();
    engine->appContext().BindInstance(*save);
  }

  /// Owns the friends, in this order.
  void Own(std::initializer_list<CharactersName> friends) {
    for (CharactersName name : friends) save->OpenCharacter(name);
  }
  float Value(CharactersName name, CharacterNeedType need) { return save->GetCharacterNeedValue(name, need); }
  void SetValue(CharactersName name, CharacterNeedType need, float value) {
    save->charactersNeedsSaveData.SetCharacterNeedValue(name, need, value);
  }
  foundation::CharacterNeedsData& Entry(CharactersName name) {
    return *save->charactersNeedsSaveData.charactersData.Find(name);
  }
  /// The store holds the needs record as it is in memory now.
  bool NeedsSaved() {
    return prefs().GetString(foundation::SaveSystem::kNeedsKey) == foundation::ToText(save->charactersNeedsSaveData);
  }

  /// Every friend alike: a factor of `multiplier` on Energy and Bathroom, the default thresholds.
  static CharacterNeedsConfigrations Factors(float multiplier = 1.0f) {
    CharacterNeedsConfigrations c;
    for (CharactersName name : foundation::kFriends) {
      CharacterNeedsChangeFactors f{name, {}};
      for (CharacterNeedType need : {Satiation, Energy, Bathroom, Shower})
        f.characterNeedFactors.push_back({need, need == Energy || need == Bathroom ? multiplier : 1.0f});
      c.configrations.push_back(f);
    }
    return c;
  }
  static CharactersNeedsController::Settings Rates(NeedValues perSecond, NeedValues perHour, float multiplier = 1.0f) {
    return {Factors(multiplier), std::move(perSecond), std::move(perHour)};
  }
  /// Adds the controller among the surviving objects and lets it start, as it does in the first tick.
  CharactersNeedsController& AddNeeds(CharactersNeedsController::Settings settings) {
    needs = &engine->persistentScene().Create("Needs").Add<CharactersNeedsController>(std::move(settings));
    engine->appContext().BindInstance(*needs);
    Run(engine::kTickSeconds);
    return *needs;
  }

  foundation::SaveSystem* save = nullptr;
  CharactersNeedsController* needs = nullptr;
};

}  // namespace characters::testing
