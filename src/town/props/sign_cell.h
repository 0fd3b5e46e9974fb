#pragma once
// One cell of a sign board: it can show a friend's avatar, be hidden, and be completed with a
// burst and a sound.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_service.h"

namespace town {

class SignCell : public engine::Component {
 public:
  static constexpr const char* kBoomTrigger = "boom";
  static constexpr const char* kTurnSound = "signTurn";
  static constexpr float kTurnDelay = 0.5f;

  struct Settings {
    engine::Ref<engine::Image> cellImg{};
    engine::Ref<engine::Image> avatarImg{};
    engine::Ref<engine::Animator> animator{};
    engine::Ref<engine::Object> particles{};
  };

  explicit SignCell(Settings settings) : settings(std::move(settings)) {}

  void InitBind(foundation::AudioService& audio);
  void InitCell(const std::string& picture);
  void Hide();
  void Complete();
  void CompleteAnimation();
  void SetActiveParticles(bool active);

 private:
  Settings settings;
  engine::Ref<foundation::AudioService> _audioService;
};

}  // namespace town
