#pragma once
// The playing friend standing in the garage, with a clipboard to note the repair on.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

namespace garage {

class CharacterGarage : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Animator> animator{};
    std::string writingAnimation = "Writing";
  };

  CharacterGarage() = default;
  explicit CharacterGarage(Settings s) : settings(std::move(s)) {}

  void SetWriteState();
  void PlayAnimation(const std::string& animation);
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }

 protected:
  Settings settings;
};

/// Dabbit in the garage: puts on a racing helmet and holds up a trophy.
class DabbitCharacterGarage : public CharacterGarage {
 public:
  struct DabbitSettings {
    std::string putHelmetAnimation = "PutHelmet";
    std::vector<std::string> getTrophyAnimations{};
    std::vector<engine::Ref<engine::Object>> otherHats{};
  };

  DabbitCharacterGarage(Settings s, DabbitSettings d) : CharacterGarage(std::move(s)), dabbit(std::move(d)) {}

  void PutTheHelmet();
  void GetTrophy();
  void AnimationStopper();

 private:
  DabbitSettings dabbit;
};

}  // namespace garage
