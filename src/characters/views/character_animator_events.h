#pragma once
// Hands a friend's animation moments on to whoever listens: a clip asks for a sound, or tells that
// the ball left the hand or the seeds went in, and the scene or the mini-game reacts.
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
struct ClipEvent;
}

namespace characters {

class CharacterAnimatorEvents : public engine::Component {
 public:
  enum class EventName : int {
    Release_Ball = 0, Catch_Ball = 1, Uprooting = 2, Water_Plant = 3, Move_Character = 4, Water_Plant_Sound = 5,
    Put_Seeds = 6, WalkWithWheelBarrow = 7, PickVegetables = 8, Bad_Plant_Removed = 9, HAMMER_HIT_MOLE = 10,
  };

  /// The name of the sound clip to play.
  engine::Event<const std::string&> playSoundEvent;
  engine::Event<EventName> specialEvent;

  void PlaySound(const std::string& clip);
  void SpecialEvent(EventName eventName);

 private:
  void OnCreated() override;
  /// Clip events named "PlaySound" (its text is the clip) and "SpecialEvent" (its number is the name).
  void OnClipEvent(const engine::ClipEvent& e);
};

}  // namespace characters
