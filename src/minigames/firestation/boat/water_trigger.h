#pragma once
// A rescue spot at sea: friends in the water there sink one after another once the boat arrives,
// and the boat stays until each of them sits aboard.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/names.h"
#include "minigames/firestation/helicopter/rescue_pieces.h"

namespace firestation {

class BoatSaver;
class LifebuoyZone;
class NotSaveCharacterInWater;

class WaterTrigger : public engine::Component {
 public:
  struct Settings {
    /// In the order they sink.
    std::vector<engine::Ref<NotSaveCharacterInWater>> characters{};
    engine::Ref<LifebuoyZone> lifebuoyZone{};
    /// A hand pointing at the sea while the child waits; may be absent.
    engine::Ref<engine::Object> hand{};
  };
  static constexpr float kHandAfter = 3.0f;

  WaterTrigger() = default;
  explicit WaterTrigger(Settings s) : settings(std::move(s)) {}

  void InitCharacters(std::vector<CharacterLook> charactersPrefs, foundation::CharactersName charactersName);
  engine::Routine HandCallback();
  void HideHand();

  int saved() const { return countCharacterSaved; }
  const std::vector<engine::Ref<NotSaveCharacterInWater>>& characters() const { return settings.characters; }

  engine::Event<> OnDrowned;
  engine::Event<> OnSelectWrongCharacter;
  engine::Event<> OnTriggerEnterEvent;
  engine::Event<engine::Transform&> OnStartSinking;
  engine::Event<> OnLifebuoyThrown;

 private:
  void OnSceneStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void HandleSaved();

  Settings settings;
  engine::Ref<BoatSaver> currentBoatSaver{};
  engine::RoutineHandle handRoutine{};
  bool dialogShown = false;
  bool listening = false;
  int countCharacterSaved = 0;
};

}  // namespace firestation
