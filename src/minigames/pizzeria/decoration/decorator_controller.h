#pragma once
// The fourth stage: on the cut-out dough the child spreads sauce, then cheese, with a ladle, and
// then lays the toppings. The friend pays a coin after each; the last coin sends the pizza to the
// oven. The ladle paints by leaving a trail: a camera that never clears draws its brush into a
// picture laid over the pizza, inside the shape.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/audio/audio_service.h"
#include "engine/core/tween.h"
#include "engine/input/pointer_events.h"
#include "engine/render/color.h"
#include "minigames/framework/interaction/interactable_element.h"
#include "minigames/framework/state.h"
#include "minigames/pizzeria/shape/form_creator.h"

namespace engine {
class Camera;
class Texture;
class ParticleEmitter;
class RenderTexture;
class SpriteRenderer;
}  // namespace engine

namespace foundation {
class AudioService;
}

namespace pizzeria {

class Client;
class Pizza;

/// The ladle: dragged over the pizza and let go, it has spread its pot.
class Brash : public minigames::InteractableElement {
 public:
  struct Parts {
    engine::Ref<engine::SpriteRenderer> previewRenderer{};
    /// The brush the painting camera sees.
    engine::Ref<engine::SpriteRenderer> brashRenderer{};
    engine::Ref<engine::ParticleEmitter> effect{};
  };

  Brash(Settings s, Parts parts) : InteractableElement(std::move(s)), parts(std::move(parts)) {}

  void HandleBeginDrag() override;
  void HandleDrop() override;
  void HandleDrag() override;

  void Show() { object().SetActive(true); }
  void Hide() {}
  void Initialize(const std::string& sprite, engine::Color color);
  void SetPreviewSprite(const std::string& sprite);

  bool Enter() const { return enter; }
  engine::SpriteRenderer* preview() const { return parts.previewRenderer.get(); }
  engine::SpriteRenderer* brush() const { return parts.brashRenderer.get(); }

  engine::Event<> OnDropped;
  engine::Event<> OnDragged;
  engine::Event<> DrawComplete;

 private:
  Parts parts;
  /// The finger as it was at the last look under it.
  engine::PointerEventData pointerEventData{};
  bool enter = false;
  bool createCoin = false;
};

/// A pot with its ladle.
class Gas : public engine::Component {
 public:
  struct Settings {
    engine::Ref<Brash> ladle{};
    /// The level in the pot, going down while the ladle paints.
    engine::Ref<engine::Object> roll{};
    std::string landleFull{};
    std::string landlePart{};
    engine::Ref<engine::Object> hand{};
    engine::ClipRef audio{};
  };

  static constexpr float kEmptySeconds = 8.0f;
  static constexpr float kEmptyY = -1.0f;

  Gas() = default;
  explicit Gas(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AudioService& sound) { soundController = sound; }

  void Show(const std::string& sprite, engine::Color color);
  void Hide();
  void OnDrag();
  void OnDrop();
  Brash* ladle() const { return settings.ladle.get(); }

  engine::Event<> DrawComplete;

 private:
  void OnSceneStart() override;

  Settings settings;
  engine::Ref<foundation::AudioService> soundController;
  engine::TweenId tween = 0;
};

/// The camera that paints: it draws the brush into a picture that is never cleared.
class PaintingCamera : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Camera> drawingCamera{};
    /// Shows what was painted, over the pizza.
    engine::Ref<engine::SpriteRenderer> image{};
    engine::Color activeColor = engine::Color::White();
    engine::Ref<engine::Object> formMask{};
    /// Pixels of the picture on each side.
    int size = 512;
  };

  /// The layer the mask goes on while a painting is read: the drawing camera's own.
  static constexpr int kReadLayer = 8;

  PaintingCamera() = default;
  explicit PaintingCamera(Settings s) : settings(std::move(s)) {}

  void NewPainting();
  /// What has been painted into `rTex` so far, as a picture of its own size. The drawing camera
  /// goes on painting into `rTex`. Nothing in the kitchen keeps a painting yet.
  std::shared_ptr<engine::Texture> ToTexture2D(const std::shared_ptr<engine::RenderTexture>& rTex);
  const std::shared_ptr<engine::RenderTexture>& texture() const { return target; }

 private:
  void OnCreated() override;

  Settings settings;
  std::shared_ptr<engine::RenderTexture> target;
};

/// Keeps what its camera drew in earlier frames, `_maxTransparency` of it. At 1, the kitchen's,
/// the camera simply never clears its picture and every frame is drawn onto the last. Below 1 the
/// camera clears, first draws the last frame dimmed to that share, then the brush over it, so old
/// strokes fade out behind the brush.
class ClearFlagsImageEffect : public engine::Component {
 public:
  /// What every effect of the scene hands its frame: the last frame and how much of it stays.
  struct Material {
    std::shared_ptr<engine::RenderTexture> _PrevFrame;
    float _MaxTransparency = 1.0f;
  };

  float _maxTransparency = 1.0f;

  /// The frame's step, before its camera draws: the material gets the last frame and the share
  /// of it that stays (0 to 1), and the camera what it draws first.
  void ImageRendered();
  /// The last frame: the picture the camera draws into.
  const std::shared_ptr<engine::RenderTexture>& pastFrame() const { return _pastFrame; }
  /// The shared material, made on first use and dropped when an effect is switched off.
  static const Material* material() { return shared.get(); }

 private:
  void OnSceneStart() override;
  void OnDeactivated() override;
  void LateTick() override { ImageRendered(); }

  std::shared_ptr<engine::RenderTexture> _pastFrame;
  /// The last frame, dimmed, covering the camera's view behind everything it draws.
  engine::Ref<engine::SpriteRenderer> dimmed;
  std::shared_ptr<engine::Texture> dimmedPixels;
  static inline std::unique_ptr<Material> shared{};
};

/// Sauce: the ladle of its pot in its colour; the coin comes half a second after the spreading.
class SauceDecorator : public minigames::State {
 public:
  struct Settings {
    engine::Ref<Gas> brash{};
    engine::Color color = engine::Color::White();
    /// The brush picture ("pizzeria/sauce"); its own name also names the step.
    std::string brashSprite{};
  };

  static constexpr float kBeforeCoin = 0.5f;

  SauceDecorator() = default;
  explicit SauceDecorator(Settings s) : settings(std::move(s)) {}

  void StartState(std::any args) override;
  void ActivateCoin();
  void EndState() override;
  /// "sauce_decoration" for the brush "pizzeria/sauce".
  std::string step() const;

 private:
  Settings settings;
  engine::Ref<Client> payer;
};

/// The same with cheese; its end is also a step of the bar.
class CheeseDecorator : public SauceDecorator {
 public:
  using SauceDecorator::SauceDecorator;
};

class DecoratorController : public minigames::State {
 public:
  struct Settings {
    /// The shape's picture under the paint.
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    engine::Ref<PaintingCamera> paintingCamera{};
    engine::Ref<engine::Object> crast{};
    /// A thing of the shape stage, hidden when a later part starts.
    engine::Ref<engine::Object> formCreator{};
    engine::Ref<Pizza> pizza{};
    std::vector<engine::Ref<minigames::State>> states{};
  };

  DecoratorController() = default;
  explicit DecoratorController(Settings s) : settings(std::move(s)) {}

  void Init(minigames::StateSwitcher& switcher, characters::CharacterBlueprint& view, minigames::Client& client) override;
  void StartState(std::any args) override;
  void Show(const std::string& sprite);
  void NextState();
  void ActivateCoin();
  void EndState() override;
  void HandleCoinPressed();
  void SwitchState(minigames::State& state, std::any args);

  int index() const { return at; }
  minigames::State* current() const { return _state.get(); }

 private:
  Settings settings;
  engine::Ref<minigames::State> _state;
  int at = 0;
  FormData cachedFormData;
  engine::Ref<Client> payer;
};

}  // namespace pizzeria
