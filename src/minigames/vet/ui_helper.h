#pragma once
// How the clinic pays and leaves: a burst of coins that flies one coin after another to the coin
// counter, and the helper that throws such bursts, opens the result popup with a grow-in, changes
// the counter and takes the child back to the town from either popup.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace engine {
class Camera;
}

namespace foundation {
class AudioService;
class SaveSystem;
}  // namespace foundation

namespace minigames {
class AchievementsController;
class CoinFrame;
class ExitPopup;
class ResultView;
}  // namespace minigames

namespace vet {

class EndGameCoins : public engine::Component {
 public:
  struct Settings {
    /// The coins, in the order they fly.
    std::vector<engine::Ref<engine::Object>> coins{};
    float delayPerCoin = 0.25f;
    float timePerCoin = 0.5f;
  };

  EndGameCoins() = default;
  explicit EndGameCoins(Settings s) : settings(std::move(s)) {}

  /// The flight, for the caller to run. `moveTo` is a screen point when `isCanvasSpace`.
  virtual engine::Routine MoveCoins(glm::vec3 moveTo, bool isCanvasSpace);

  engine::Event<> OnComplete;
  const Settings& coinSettings() const { return settings; }

 private:
  void OnCreated() override;

  Settings settings;
  engine::Ref<engine::Camera> camera{};
};

/// The world point under a point of the screen, at the main camera's depth of `depthOf`.
glm::vec3 ScreenToWorld(glm::vec3 screen, engine::Camera* camera);

class UIHelper : public engine::Component {
 public:
  struct Settings {
    engine::Ref<minigames::ResultView> results{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    /// Builds one burst (an object with `EndGameCoins`).
    engine::Template endGameCoins{};
    engine::Ref<minigames::ExitPopup> exitPopup{};
    /// The score banner; the clinic has none.
    engine::Ref<minigames::AchievementsController> achievements{};
    engine::Ref<engine::Object> endGameCoinsPoint{};
  };

  static constexpr float ScaleTime = 1.0f;

  UIHelper() = default;
  explicit UIHelper(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::SaveSystem& saveSystem, foundation::AudioService& audio);

  virtual minigames::AchievementsController* AchievementsController() const { return settings.achievements.get(); }
  virtual void ExitFromMenu();
  virtual void Exit(bool isCompleted);
  virtual void OpenResultsWithCoins(int addCoins, glm::vec3 positionToSpawn, std::function<void()> onCompleteCoinMove);
  virtual void OpenResultsWithCoins(int addCoins);
  virtual void OpenResults(int coins, bool gameCompleted);
  virtual void ChangeCoins(int coins);
  virtual void ChangeCoinsWithoutSaving(int coins);
  int GetCoins() const;

  /// The popup has grown in.
  engine::Event<> OnResultsOpened;

  /// The last burst thrown, for whoever wants to watch it.
  EndGameCoins* lastBurst() const { return burst.get(); }

 private:
  void OnActivated() override;
  void OnDeactivated() override;

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem{};
  engine::Ref<foundation::AudioService> audio{};
  engine::Ref<EndGameCoins> burst{};
  engine::ListenerId exitPopupListener{};
  engine::ListenerId resultsListener{};
  bool leaving = false;
};

}  // namespace vet
