#pragma once
// Dunmo's rescue: the helicopter over the burning island. Every stranded friend is lifted out and
// set down on the shore, then the helicopter scoops water and puts out each fire; when it has flown
// off the rescue is done. It cannot be lost.
#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "minigames/framework/game_action.h"

namespace firestation {

class CharacterHelper;
class FirestationRunner;
class Helicopter;
class SkyObject;

class HelicopterGameplay : public minigames::GameAction {
 public:
  using ConstructBase = minigames::GameAction;

  struct Settings {
    /// The island with its helicopter, friends and fires; its root carries a SkyObject.
    engine::Template helicopterScene{};
    engine::Ref<CharacterHelper> characterHelper{};
    /// Where the island is put.
    engine::Ref<engine::Object> positioner{};
  };

  HelicopterGameplay() = default;
  explicit HelicopterGameplay(Settings s) : settings(std::move(s)) {}

  void StartAction(foundation::CharactersName character) override;
  void InitHelecopterScene();
  /// The station, when it is made after the rescue.
  void SetRunner(FirestationRunner& runner);

  foundation::CharactersName CharactersName = foundation::CharactersName::None;
  Helicopter* helicopter() const { return heli.get(); }
  SkyObject* skyObject() const { return sky.get(); }

 private:
  Settings settings;
  engine::Ref<Helicopter> heli{};
  engine::Ref<SkyObject> sky{};
};

}  // namespace firestation
