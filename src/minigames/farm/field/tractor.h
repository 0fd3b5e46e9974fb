#pragma once
// The ploughing: the farmer drives the tractor along the top strip to the right, then along the
// bottom strip to the left, dragged by the finger or let go to drive on by itself; behind it the
// ploughed strip grows. A trigger at each strip's end sends it out and on to the next pass.
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/input/pointer_events.h"
#include "minigames/farm/farm.h"
#include "minigames/farm/farmer.h"

namespace engine {
class SpriteRenderer;
}

namespace farm {

enum class TriggerType : int { Right = 0, Left = 1 };

/// The end of a strip (or of the harvest's walk): the farmer driving or walking in is sent out.
class TractorTrigger : public engine::Component {
 public:
  struct Settings {
    TriggerType triggerType = TriggerType::Right;
    /// The pass it ends.
    glm::vec3 direction{1.0f, 0.0f, 0.0f};
    engine::Ref<engine::Object> outOfFieldPoint{};
  };

  TractorTrigger() = default;
  explicit TractorTrigger(Settings s) : settings(std::move(s)) {}

  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  TriggerType triggerType() const { return settings.triggerType; }

  engine::Event<> OnFarmerEnter;
  engine::Event<> OnComplete;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  Settings settings;
};

/// The tractor the farmer rides; it shares the farmer's view and collider.
class Tractor : public engine::Component, public engine::PressListener {
 public:
  void MoveToPosition(FieldType type, engine::SpriteRenderer& strip, engine::Object& point);
  void MoveTo(engine::Object& point);
  void Move(float x);
  engine::Routine MoveByTime(float toGoTo, float distance, float timeInSeconds);
  bool HasReached(float point, float goingTo) const;
  void FinishField(glm::vec3 direction, engine::Object* outPos, std::function<void()> callback);
  void MoveOut(glm::vec3 direction, engine::Object* outPos, std::function<void()> callback);
  /// Shows or puts away the tractor under the farmer.
  void Show(bool shown);
  void Hide() { Show(false); }
  void SetEnds(glm::vec2 right, glm::vec2 left) {
    rightPosition = right;
    leftPosition = left;
  }
  bool available() const { return avariable; }
  FieldType fieldType() const { return type; }

  /// A strip is ploughed to its end.
  engine::Event<FieldType> CompleteField;
  /// Declared; the farm never raises it.
  engine::Event<> Complete;

  bool stopMovment = false;

 private:
  void MouseDragged() override;
  void MouseReleased() override;
  Farmer* farmer() const { return Get<Farmer>(); }
  void SetStripWidth();

  bool avariable = false;
  engine::Ref<engine::SpriteRenderer> field{};
  glm::vec3 direction{1.0f, 0.0f, 0.0f};
  FieldType type = FieldType::Top;
  float initalFieldX = 0.0f;
  engine::TweenId tween = 0;
  bool tweenRunning = false;
  glm::vec2 rightPosition{0.0f};
  glm::vec2 leftPosition{0.0f};
};

class TractorState : public FarmState {
 public:
  struct Parts {
    /// The top strip, then the bottom one.
    std::vector<engine::Ref<engine::SpriteRenderer>> fields{};
    /// Where each pass starts.
    std::vector<engine::Ref<engine::Object>> points{};
    engine::Ref<TractorTrigger> tractorLeftTrigger{};
    engine::Ref<TractorTrigger> tractorRightTrigger{};
    engine::ClipRef tractorTurnOn{};
    engine::ClipRef tractorWorking{};
    engine::Ref<engine::Object> farmerPoint{};
  };

  TractorState(Button button, Parts parts) : FarmState(std::move(button)), parts(std::move(parts)) {}

  void StartState(std::any args) override { FarmState::StartState(std::move(args)); }
  void HandleStateButtonPressed() override;
  void HandleFieldCompleted(FieldType type);
  void EndState() override { FarmState::EndState(); }

  static constexpr const char* kWorkingClip = "tractor_working";

 private:
  void Finish();

  Parts parts;
  engine::Ref<Tractor> tractor{};
};

}  // namespace farm
