#pragma once
// One mark on the score banner: a picture that gets a done mark, with a shower of sparkles, when
// the friend has done what it asks. The progress mark also shows the number to reach.
#include <functional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace minigames {

class Achievement {
 public:
  virtual ~Achievement() = default;

  /// Whether the mark's holder shows in the scene.
  bool IsActive() const;
  /// Shows the holder with this picture, sparkles off.
  void InitAchievement(std::string_view iconSprite);
  /// The done mark and the sparkles.
  virtual void CompleteAchievement();

  engine::Ref<engine::Object> achievementHolder{};
  engine::Ref<engine::Image> icon{};
  engine::Ref<engine::Object> done{};
  /// May be absent.
  engine::Ref<engine::Object> rainParticles{};
};

class ProgressAchievement : public Achievement {
 public:
  static constexpr float kGoalDelay = 1.0f;

  /// Shows the holder with this picture and the number to reach.
  void InitAchievement(std::string_view iconSprite, int progressTarget);
  /// The done mark and the sparkles; the number goes.
  void CompleteAchievement() override;
  /// At or above the target: done now, and `onGoalAchieved(true)` a second later. Below it, nothing.
  void CheckComplete(int progressCount, std::function<void(bool)> onGoalAchieved);

  int GetTargetCount() const { return targetCount; }
  bool IsComplete() const { return isComplete; }
  engine::Label* ProgressText() const { return progressText.get(); }

  engine::Ref<engine::Label> progressText{};
  int targetCount = 0;
  bool isComplete = false;
};

}  // namespace minigames
