#pragma once
// Wires the helicopter's island together: a tap on a stranded friend or a fire sends the
// helicopter, the pointing hand shows what to tap next, and the last fire out sends it home.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "minigames/firestation/helicopter/rescue_pieces.h"

namespace minigames {
class Helper;
}

namespace firestation {

class FirestationRunner;
class Helicopter;
class NotSavingCharacterHelicopter;
class PressedFire;
class SkyObject;

class CharacterHelper : public engine::Component {
 public:
  struct Settings {
    engine::Ref<FirestationRunner> firestationRunner{};
    /// The looks of the stranded friends.
    std::vector<CharacterLook> charactersPrefs{};
    engine::Ref<minigames::Helper> pointerHelper{};
  };
  static constexpr float kDressAfter = 0.2f;
  static constexpr const char* kHintPrefix = "save_character_on_island_";

  CharacterHelper() = default;
  explicit CharacterHelper(Settings s) : settings(std::move(s)) {}

  /// The station, whose friend and runner camera the rescue reads.
  void SetRunner(FirestationRunner& runner);
  void InitCharacterHelper(SkyObject& skyObject);
  void InitFiresEvents();
  void InitHelicopterEvents();
  void InitCharacters();
  void ShowFireHint();
  void ShowHint(engine::Object* obj);
  void ShowCharacterHint();
  void HideHint();

  /// Still waiting on the island, and still burning.
  size_t waiting() const;
  size_t burning() const;

 private:
  void HandleSaved(NotSavingCharacterHelicopter& character);
  void HandleFiresReady();
  void HandleFireOut(PressedFire& fire);
  void DressCharacters();

  Settings settings;
  engine::Ref<SkyObject> sky{};
};

}  // namespace firestation
