#pragma once
// The toppings: for the chosen shape a few toppings come in a random order; for each, two pots
// are offered, the right one and another, in random places. The right piece dropped on the pizza
// fills the topping's pattern piece by piece; the wrong one just goes back.
#include <any>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "minigames/framework/interaction/interactable_element.h"
#include "minigames/framework/state.h"
#include "minigames/pizzeria/shape/form_creator.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace foundation {
class AudioService;
}

namespace pizzeria {

enum class DecorationType : int {
  Mashroom = 0, BellPepper = 1, Peperroni = 2, RedPepper = 3, Pineapple = 4, Olives = 5,
  Tomato = 6, Mint = 7, Grass = 8, Shrimp = 9, Eggs = 10, Onion = 11
};

/// One topping on one shape: its pot and piece, the other pot offered beside it, and where the
/// pieces go on the pizza (a group whose children are the places).
struct DecorationData {
  DecorationType decorationType = DecorationType::Mashroom;
  std::string icon;
  engine::Template pattern{};
  std::string currentGas;
  std::string currentDraggable;
  std::string additionalGas;
  std::string additionalDraggable;
  std::string activeDecoration;
};

struct DecorationShape {
  ShapeType shapeType = ShapeType::Circle;
  std::vector<DecorationData> decorations;
};

/// The toppings of every shape, handed to the topping stage.
struct DecorationInstaller {
  std::vector<DecorationShape> decoration;
};

class GasDecoration;

/// A topping piece: tapped or let go, it glides onto the pizza; only the right one stays.
class DecorationItem : public minigames::InteractableElement {
 public:
  struct Parts {
    engine::Ref<GasDecoration> gasDecoration{};
    /// The piece seen while it travels.
    engine::Ref<engine::SpriteRenderer> image{};
    engine::Ref<engine::Object> hand{};
    /// A preview of where the pieces go: the places (a group whose children are the points) and
    /// the piece put on each.
    engine::Template pattern{};
    engine::Template itemTemplate{};
  };

  DecorationItem(Settings s, Parts parts) : InteractableElement(std::move(s)), parts(std::move(parts)) {}

  void DroppedToTarget(engine::Transform& target) override;
  void HandleBeginDrag() override;
  void HandleDrop() override;
  void HandPointerUp() override;
  /// Lays the preview under `parent`: the places, and a piece on each, remembering each piece's
  /// colour. The kitchen does not show it; a shop of toppings could.
  void ShowPreview(engine::Transform& parent);

  bool CurrentItem() const { return rightItem; }
  void SetCurrentItem(bool right) { rightItem = right; }
  engine::SpriteRenderer* image() const { return parts.image.get(); }
  engine::Object* hand() const { return parts.hand.get(); }
  engine::Object* createdPattern() const { return preview.get(); }
  const std::vector<engine::Ref<engine::Object>>& points() const { return places; }
  const std::vector<engine::Ref<engine::SpriteRenderer>>& items() const { return pieces; }
  const std::vector<engine::Color>& active() const { return colours; }

  engine::Event<> DropToThePizza;

 private:
  void OnSceneStart() override;

  Parts parts;
  bool rightItem = false;
  glm::vec3 home{0.0f};
  engine::Ref<engine::Object> preview;
  std::vector<engine::Ref<engine::Object>> places;
  std::vector<engine::Ref<engine::SpriteRenderer>> pieces;
  std::vector<engine::Color> colours;
};

/// A topping pot.
class GasDecoration : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    engine::Ref<engine::SpriteRenderer> additionalImage{};
    engine::Ref<engine::Object> hand{};
    engine::Ref<DecorationItem> decorationItem{};
  };

  /// The size a pot settles at after its pop, whatever it was built at.
  static constexpr float kRestScale = 1.2f;

  GasDecoration() = default;
  explicit GasDecoration(Settings s) : settings(std::move(s)) {}

  void Show() { object().SetActive(true); }
  void SetSprite(const std::string& sprite, const std::string& additional);
  void Scale();
  void Spend();

 private:
  Settings settings;
  engine::TweenId tween = 0;
};

class FinnishDecorator : public minigames::State {
 public:
  struct Settings {
    engine::Ref<engine::Object> decorationParent{};
    engine::Ref<GasDecoration> gasUp{};
    engine::Ref<GasDecoration> gasDown{};
    /// Item 0 belongs to the upper pot, item 1 to the lower.
    std::vector<engine::Ref<DecorationItem>> decorationItems{};
    engine::Ref<engine::ParticleEmitter> stars{};
    std::vector<engine::ClipRef> feedbacks{};
    engine::Ref<minigames::Helper> pointer{};
  };

  static constexpr float kSlotSeconds = 0.15f;

  FinnishDecorator() = default;
  explicit FinnishDecorator(Settings s) : settings(std::move(s)) {}
  void Construct(DecorationInstaller& data, foundation::AudioService& sound);

  void StartState(std::any args) override;
  void SetCurrentDecoration();
  void EndState() override;

  int index() const { return at; }
  const std::vector<DecorationData>& decorations() const { return decoration; }
  bool filling() const { return fillDecor; }

 private:
  void OnSceneStart() override;
  engine::Routine SetActivePatternDecorations(engine::Ref<DecorationItem> item);
  void Finish();

  Settings settings;
  const DecorationInstaller* decorationDatas = nullptr;
  engine::Ref<foundation::AudioService> soundController;
  std::vector<DecorationData> decoration;
  int at = 0;
  engine::Ref<engine::Object> currentPattern;
  std::string activeDecoration;
  FormData cachedFormData;
  bool fillDecor = false;
};

}  // namespace pizzeria
