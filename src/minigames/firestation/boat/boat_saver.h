#pragma once
// The rescue boat of Dabbit's rescue. It sails on its own, stops where friends are sinking, throws
// its ring on a rope where the sea is tapped, and gives every friend caught a seat.
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "minigames/firestation/runner/runner_camera.h"

namespace engine {
class LineRenderer;
}
namespace minigames {
class HeartsSystem;
class ResultView;
}  // namespace minigames

namespace firestation {

class CarController;
class Lifebuoy;
class NotSaveCharacterInWater;
class Port;

enum class TypeSafetyPoint : int { Top = 0, Middle = 1, Bottom = 2 };

/// A seat of the boat.
struct SafetyPoint {
  TypeSafetyPoint typeSafetyPoint = TypeSafetyPoint::Middle;
  engine::Ref<engine::Object> point{};
  /// The drawing order of whoever sits there, and of its ring.
  int orderIndex = 0;
};

class BoatSaver : public engine::Component {
 public:
  /// Builds a ring under the hand; the boat draws one of these for every throw.
  using LifebuoyTemplate = std::function<void(engine::Object&)>;

  struct Settings {
    engine::Ref<CarController> carController{};
    std::vector<LifebuoyTemplate> lifesaves{};
    engine::Ref<engine::Object> hand{};
    std::vector<SafetyPoint> safetyPoints{};
    engine::Ref<Port> port{};
    engine::Ref<engine::Object> bubble{};
    /// The friend steering the boat.
    engine::Ref<engine::Object> character{};
    engine::Ref<engine::LineRenderer> rope{};
  };
  static constexpr float kThrowSeconds = 0.8f;
  static constexpr float kHalfThrow = 0.4f;
  static constexpr float kMidFlightScale = 0.8f;
  static constexpr float kLandScale = 0.6f;
  static constexpr float kNewRingAfter = 1.0f;
  static constexpr float kBubbleSeconds = 1.0f;
  static constexpr float kDressAfter = 0.1f;
  static constexpr float kCameraSpeed = 30.0f;

  BoatSaver() = default;
  explicit BoatSaver(Settings s) : settings(std::move(s)) {}

  void StartGame(float speed);
  void Set(minigames::ResultView& resultView, RunnerCamera* runnerCamera, minigames::HeartsSystem& heartsSystem);
  void InstantiateLifebuoy();
  void ReInstantiateLifebuoy();
  void ThrowLifebuoy(glm::vec3 position);
  void Stop();
  void StartMoving();
  void SelectWrongCharacter();
  void HideBubble();
  /// The first free seat of that kind, taken out of the free seats; none when there is none.
  std::optional<SafetyPoint> GetSafetyPoint(TypeSafetyPoint type);
  void SetCharacterClothes(engine::Object& character, const std::string& label);
  void SetSpeed(float speed);
  void GameOver() { gameOver = true; }
  void SetCameraFollow();
  void EnterCameraTrigger() { SetCameraFollow(); }
  const std::vector<engine::Ref<NotSaveCharacterInWater>>& GetAllSavedCharacters() const { return characters; }
  void HideRope();

  bool over() const { return gameOver; }
  bool throwing() const { return lifeSaverTween != 0; }
  Lifebuoy* currentLifebuoy() const { return ring.get(); }
  CarController* carController() const { return settings.carController.get(); }
  engine::Object* bubble() const { return settings.bubble.get(); }

  std::vector<engine::Ref<NotSaveCharacterInWater>> characters;

 private:
  void Tick() override;
  void Landed();
  void ShowLost();

  Settings settings;
  engine::Ref<minigames::ResultView> resultView{};
  engine::Ref<RunnerCamera> runnerCamera{};
  engine::Ref<minigames::HeartsSystem> heartsSystem{};
  engine::Ref<Lifebuoy> ring{};
  bool gameOver = false;
  engine::TweenId lifeSaverTween = 0;
};

}  // namespace firestation
