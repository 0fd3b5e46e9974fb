#pragma once
// The claw machine's own claw: it swings left and right above the page objects by itself, a random
// way each time, and drops when the child presses the big red button. How far and how fast it
// swings is a row of the side-to-side movers' table.
#include <string>
#include <vector>

#include "minigames/artschool/claw/catcher.h"
#include "minigames/framework/ai_goal_keeper_settings.h"
#include "foundation/names.h"

namespace engine {
class SpriteRenderer;
}

namespace artschool {

class AutomatedCatcher : public Catcher {
 public:
  struct Settings {
    Catcher::Settings claw{};
    /// The machine button's picture at rest and pressed.
    std::vector<std::string> buttonSprites{"artschool/as_claw_button", "artschool/as_claw_button_pressed"};
    engine::Ref<engine::SpriteRenderer> machineButton{};
    minigames::AIGoalKeeperSettings aiSettingsRepository{};
  };

  AutomatedCatcher() = default;
  explicit AutomatedCatcher(Settings s);

  /// The row for the friend: the second for Grizzet, the first for everyone else.
  void InitSettings(foundation::CharactersName character);
  void Init() override;
  /// The next swing, to the other side.
  void StartTween();
  /// The machine button: drops the claw unless it is already moving up or down, or not in yet.
  void OnDownButtonClick();
  void PushInCatcher();
  void CatchObject(engine::Object& obj);
  void WhenCatcherReset();
  void ResetCatcherToCenterX();
  void CancleHorizontalTween();
  /// Counts the drops, so that one drop costs at most one miss.
  int drops() const { return dropCount; }
  float CalculateTweenTime(float s) const { return s / velocity; }

  /// The row's use: the swing's ends, speed and shortest swing.
  float leftPos() const { return left; }
  float rightPos() const { return right; }
  float swingVelocity() const { return velocity; }
  float delta() const { return shortest; }
  int direction() const { return side; }
  bool objBeenCought() const { return grabbed; }
  bool swinging() const { return engine::tween::IsRunning(swing); }
  /// The x the current swing is heading for.
  float swingTarget() const { return target; }

 private:
  void OnSceneStart() override;
  void TriggerEntered(engine::Collider& other) override;
  void BeenCoughtByTeacher(engine::Collider& teacher) override;
  void ShowButton(size_t which);

  std::vector<std::string> buttonSprites;
  engine::Ref<engine::SpriteRenderer> machineButton;
  minigames::AIGoalKeeperSettings aiSettingsRepository;
  minigames::AISettings currentSettings{};
  float left = 0.0f, right = 0.0f, shortest = 0.0f;
  int side = 1;
  float velocity = 1.0f;
  float target = 0.0f;
  engine::TweenId swing = 0;
  bool grabbed = false;
  bool listening = false;
  int dropCount = 0;
};

}  // namespace artschool
