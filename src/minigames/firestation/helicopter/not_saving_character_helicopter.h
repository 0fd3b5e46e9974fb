#pragma once
// A friend stranded on the burning island. It wears the look of someone from the town, calls for
// help now and then, climbs the helicopter's ladder once tapped and, after the flight, steps out
// happy at its seat by the shore.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "minigames/firestation/helicopter/interactable_object.h"
#include "minigames/firestation/helicopter/rescue_pieces.h"

namespace engine {
class Animator;
}

namespace firestation {

class NotSavingCharacterHelicopter : public InteractableObject {
 public:
  struct Settings {
    /// The poses it waits in; pointing comes twice as often as shouting.
    std::vector<std::string> animations{"Pointing_Left_Up", "Pointing_Left_Up", "ShoutingForHelp"};
  };
  /// The first call for help comes within this many seconds of the start.
  static constexpr float kFirstCallWithin = 5.0f;
  /// Calls repeat after a whole number of seconds from the first up to, not including, the second.
  static constexpr int kCallGapFrom = 3;
  static constexpr int kCallGapBelow = 8;
  /// The helicopter's flight and ladder take this long before the friend climbs.
  static constexpr float kClimbAfter = 2.0f;
  static constexpr float kHoldPoseAfter = 0.1f;

  NotSavingCharacterHelicopter() = default;
  explicit NotSavingCharacterHelicopter(Settings s) : settings(std::move(s)) {}

  void InitCharacter(const CharacterLook& pref);
  void Pressed() override;
  void GoUp();
  void GoToSafetyPoint(engine::Object& parent);
  engine::Routine HelpMe();
  void MoveToLadder(float x);
  void SetActive(bool active) { avariable = active; }

  bool available() const { return avariable; }
  bool saved() const { return isSaved; }
  engine::Animator* animator() const { return look.get(); }

 private:
  void OnSceneStart() override;

  Settings settings;
  bool avariable = true;
  bool isSaved = false;
  engine::Ref<engine::Animator> look{};
};

}  // namespace firestation
