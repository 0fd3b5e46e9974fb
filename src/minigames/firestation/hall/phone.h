#pragma once
// The hall's phone: the ringing phone on the wall opens its close-up, where a friend of the town
// calls for help. The first press of the green button answers, and after the call the same button,
// now red, hangs up.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/core/routine.h"
#include "foundation/names.h"

namespace engine {
class SpriteRenderer;
}

namespace minigames {
class Button2D;
class Helper;
}  // namespace minigames

namespace firestation {

class FirestationRunner;

class Phone : public engine::Component {
 public:
  struct Settings {
    /// The trouble the caller shows: a fire, or a friend in the water.
    engine::Ref<engine::Object> fire{};
    engine::Ref<engine::Object> water{};
    engine::Ref<minigames::Button2D> call{};
    engine::Ref<engine::SpriteRenderer> callPicture{};
    /// The button's picture once the call is answered.
    std::string apply{};
    /// The friends who may call, each named after the friend.
    std::vector<engine::Ref<engine::Object>> characters{};
    engine::Ref<FirestationRunner> firestationRunner{};
    engine::Ref<minigames::Helper> pointerHelper{};
  };

  /// How long the caller talks before the phone can be hung up.
  static constexpr float kCallTime = 12.0f;

  Phone() = default;
  explicit Phone(Settings s) : settings(std::move(s)) {}

  void SetRunner(FirestationRunner& runner) { settings.firestationRunner = runner; }
  void Init(foundation::CharactersName character);
  void Hide() { object().SetActive(false); }
  void HandlePressedCall();
  void InitCharacterInPhone();

  engine::Object* activeCharacter() const { return activeCaller.get(); }
  minigames::Button2D* callButton() const { return settings.call.get(); }
  bool acceptCall = false;

  engine::Event<> ApplyCall;
  engine::Event<> CompleteCall;

 private:
  void OnSceneStart() override;
  engine::Routine callback();

  Settings settings;
  engine::Ref<engine::Object> activeCaller;
};

/// The ringing phone on the wall: a press opens the close-up.
class ApplyCall : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    engine::Ref<engine::Object> callAnimation{};
    engine::Ref<Phone> phone{};
    engine::Ref<minigames::Helper> pointerHelper{};
  };

  ApplyCall() = default;
  explicit ApplyCall(Settings s) : settings(std::move(s)) {}

 private:
  void MousePressed() override;

  Settings settings;
};

}  // namespace firestation
