#pragma once
// The oven stage. The decorated pizza is taken as one picture; the child turns the dial and
// presses the start button, the tray carries the pizza in and it travels through the oven while it
// browns and the ten lights fill. For Scowlox the oven breaks and for Fennaby sauce spills: the
// pizza burns under a countdown until the mishap is cleared, or the game is lost.
#include <any>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/audio/audio_service.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/input/pointer_events.h"
#include "engine/render/color.h"
#include "engine/render/pixel_image.h"
#include "minigames/framework/state.h"

namespace engine {
class Camera;
class RenderTexture;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace foundation {
class AudioService;
}

namespace minigames {
class BurnTimer;
class ResultView;
}  // namespace minigames

namespace pizzeria {

class BrokenMechanism;
class Pizza;
class PizzaConfig;
class SauceSpreader;
class Tappable;

/// The baked pizza, handed to the cutting: its picture and its tint.
struct BakingArgs {
  engine::PixelImage Texture;
  engine::Color Color = engine::Color::White();
};

/// The two lines of the oven that slide while it runs.
class BakingLine : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> line{};
    engine::Ref<engine::Object> lineRight{};
    float targetX = 0.0f;
  };

  static constexpr float kTravelSeconds = 10.0f;

  BakingLine() = default;
  explicit BakingLine(Settings s) : settings(std::move(s)) {}

  void StartMove();
  void Pause();
  void Resume();

 private:
  void Travel(engine::Ref<engine::Object> line);

  Settings settings;
  std::vector<engine::TweenId> tweens;
};

/// The tray: carries the pizza into the oven and takes it out baked.
class TrayMovement : public engine::Component {
 public:
  struct Settings {
    float traySpeed = 0.6f;
    float startGetPoint = 0.0f;
    float endGetPoint = 0.0f;
    float startMoveBakedPoint = 0.0f;
    float endMoveBakedPoint = 0.0f;
    engine::Ref<engine::Object> pizza{};
  };

  TrayMovement() = default;
  explicit TrayMovement(Settings s) : settings(std::move(s)) {}

  void SetPizzaToOven();
  void MoveBakedPizza();
  float speed() const { return settings.traySpeed; }

  engine::Event<> MoveToOven;
  engine::Event<> OnComplete;

 private:
  void HandlePizzaInOven();
  void HandleGetPizzaFromOven();

  Settings settings;
};

/// The oven's dial: pressed, it turns itself to the mark; turned to the mark, it is set.
class OvenSlider : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
 public:
  struct Settings {
    engine::Ref<engine::Object> pointer{};
    float minAngle = -100.0f;
    float maxAngle = -80.0f;
    engine::Ref<engine::Object> tutorialAnimation{};
    engine::Ref<engine::Object> pointerHand{};
  };

  static constexpr float kTurnSeconds = 0.8f;
  static constexpr float kDragStep = 3.0f;

  OvenSlider() = default;
  explicit OvenSlider(Settings s) : settings(std::move(s)) {}

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void MoveToEnd();
  void Finish();
  bool set() const { return setSlider; }

  engine::Event<> SetSlider;

 private:
  Settings settings;
  glm::vec2 beginPosition{0.0f};
  /// The needle's turn, degrees about z.
  float angle = 0.0f;
  bool setSlider = false;
  bool interactable = true;
};

class Baking : public minigames::State {
 public:
  struct Settings {
    engine::Ref<PizzaConfig> pizzaConfig{};
    engine::Ref<engine::Object> baking{};
    engine::Ref<engine::Object> table{};
    engine::Ref<engine::SpriteRenderer> pizzaOvercooked{};
    engine::Ref<OvenSlider> ovenSlider{};
    /// Places for the mishap's things; the mishap takes those it uses.
    std::vector<engine::Ref<engine::Object>> points{};
    engine::Ref<SauceSpreader> sauceSpreader{};
    engine::Ref<BrokenMechanism> brokenMechanism{};
    engine::Ref<TrayMovement> trayMovement{};
    /// The start button; its first child shows while it waits to be pressed.
    engine::Ref<Tappable> startBaking{};
    engine::Ref<engine::Camera> bakingCamera{};
    engine::Ref<engine::Camera> mainCamera{};
    engine::Ref<engine::Object> form{};
    engine::Ref<engine::Object> crast{};
    /// The pizza in the oven: it shows the picture, browns and travels along its x.
    engine::Ref<engine::SpriteRenderer> image{};
    engine::Color bakedColor = engine::Color::Hex(0xE8B27A);
    float pizzaSpeed = 8.0f;
    float bakedSpeed = 60.0f;
    engine::Ref<engine::Object> progressBar{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<minigames::BurnTimer> timer{};
    engine::Ref<BakingLine> bakingLine{};
    engine::Ref<engine::Object> smoke{};
    engine::Ref<engine::Object> formCreator{};
    engine::ClipRef ovenButton{};
    engine::ClipRef ovenWorking{};
    engine::ClipRef ovenEnd{};
    engine::Ref<Pizza> pizza{};
    /// Where the pizza's travel ends, on its local x.
    float travelEnd = 6.0f;
    float zoom = 2.0f;
  };

  static constexpr float kMishapAfter = 3.0f;
  static constexpr float kCellSeconds = 0.6f;
  static constexpr int kCells = 10;

  Baking() = default;
  explicit Baking(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AudioService& sound) { soundController = sound; }

  void StartState(std::any args) override;
  void EndState() override { State::EndState(); }
  void StartBake();
  void ResumeBaking();
  void HandleFinnishBaking();
  void EndGame();
  /// The decorated pizza as the baking camera sees it.
  engine::PixelImage TakeScreenShot();

  bool baking() const { return isBaking; }
  bool gameOver() const { return isGameOver; }
  int cellsLit() const { return lit; }

 private:
  void OnSceneStart() override;
  void SliderSet();
  engine::Routine StartBakingProcess();
  engine::Routine ChangeColor();
  engine::Routine BakingProgress();
  engine::Routine StartAditionalGameplay(foundation::CharactersName character);
  engine::Routine PizzaFire();

  Settings settings;
  engine::Ref<foundation::AudioService> soundController;
  bool isBaking = false;
  bool isGameOver = false;
  bool sliderSet = false;
  bool pressed = false;
  engine::TweenId tween = 0;
  std::vector<engine::Ref<engine::Object>> progress;
  float cachedOrthographicSize = 5.4f;
  engine::RoutineHandle baker{};
  int lit = 0;
  std::shared_ptr<engine::Texture> picture;
  engine::PixelImage shot;
};

}  // namespace pizzeria
