#pragma once
// The score banner of a game: the number the playing friend should reach in this building, with the
// friend's score picture. It follows the game's score and, once the number is reached, marks it
// done and moves the saved target one step up for the next game. A second mark, the agent's, is
// done by the game itself at a moment of its own. Without a target for this friend and building,
// or without a score to follow, the banner stays hidden.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"
#include "foundation/save/score_manager.h"
#include "minigames/framework/achievements/achievement.h"
#include "minigames/framework/achievements/i_scorable.h"

namespace minigames {

class AchievementsController : public engine::Component {
 public:
  static constexpr const char* kNoScoreSource = "Can not found IScorable component";

  struct Settings {
    engine::Ref<engine::CanvasGroup> canvasGroup{};
    Achievement agentAchievement{};
    ProgressAchievement progressAchievement{};
  };

  AchievementsController() = default;
  explicit AchievementsController(Settings s) : settings(std::move(s)) {}

  void Construct(foundation::SaveSystem& saveSystem, foundation::ScoreManager& scoreManager);

  bool ProgressAchievementComplete() const { return settings.progressAchievement.isComplete; }
  int target() const { return settings.progressAchievement.targetCount; }

  /// Shows the target of the friend and building of the saved game, or hides the banner.
  void Init();
  /// False when the pair has no target or the scene has no score to follow.
  bool ShowAchievement(foundation::CharactersName characterName, foundation::BuildingName buildingName);
  void Hide();
  void CompleteAgentAchievement();

  bool initilized() const { return _initilized; }
  const Settings& parts() const { return settings; }

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void OnDestroyed() override;

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<foundation::ScoreManager> scoreManager;
  bool _initilized = false;
  engine::Ref<engine::Component> source{};
  engine::ListenerId listener = 0;
};

}  // namespace minigames
