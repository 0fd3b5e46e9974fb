#pragma once
// The last step at the engine: a spray slides in and the child sprays the grease away.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace minigames {
class Helper;
class InteractableElement;
}  // namespace minigames

namespace garage {

class CompleteParticle;
class EngineDirt;
class EngineSpray;

class EngineCleaning : public engine::Component {
 public:
  struct Settings {
    engine::Ref<CompleteParticle> doneParticle{};
    /// The spray can the child drags about.
    engine::Ref<minigames::InteractableElement> sprayObject{};
    engine::Ref<EngineSpray> engineSpray{};
    engine::Ref<engine::Object> sprayPoint{};
    std::vector<engine::Ref<EngineDirt>> dirt{};
    engine::Ref<minigames::Helper> pointerHelper{};
  };

  static constexpr float kMoveSeconds = 1.2f;
  static constexpr float kCompleteDelay = 0.4f;

  EngineCleaning() = default;
  explicit EngineCleaning(Settings s) : settings(std::move(s)) {}

  void StartAction();
  void Init();
  void ShowSpay(std::function<void()> onComplete);
  void OnDirtCleat(EngineDirt& dirt);
  void CheckComplete();
  void HideSpray(std::function<void()> onComplete);
  void CompleteHandler();

  int count() const { return total; }
  int countCleared() const { return cleared; }

  engine::Event<> OnComplete;

 private:
  void EnableSpray(bool state);

  Settings settings;
  glm::vec3 startSprayPoint{0.0f};
  int total = 0;
  int cleared = 0;
};

}  // namespace garage
