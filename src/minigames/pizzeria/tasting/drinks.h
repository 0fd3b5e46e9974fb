#pragma once
// Tibbet's drink at the tasting table: the drink machines the child takes a bottle or a cup from
// (one of them opens for an advert), the drink on the table that pours into the glass, and the
// glass Tibbet drinks from.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/color.h"
#include "minigames/framework/interaction/interactable_element.h"

namespace engine {
class BoneFollower;
class SpriteRenderer;
}  // namespace engine
namespace foundation {
class AdsService;
class AudioService;
}  // namespace foundation

namespace pizzeria {

/// The glass's drink from nearly empty (0) to full (4).
inline constexpr int kGlassLevels = 5;

class BottleAutomat : public minigames::InteractableElement {
 public:
  enum class AvariableType : int { Avariable = 0, WatchVideo = 1, Buy = 2 };
  enum class BottleType : int { Bottle = 0, CapOfWater = 1 };
  /// How one drink looks: on the table full and empty, while pouring, and its colour.
  struct BottleView {
    std::string fullBottle{};
    std::string emptyBottle{};
    std::string pureWater{};
    engine::Color waterColor = engine::Color::White();
  };
  struct Settings {
    AvariableType avariableType = AvariableType::Avariable;
    BottleType bottleType = BottleType::Bottle;
    /// The machine's badge (the advert sign), hidden while it is taken from.
    engine::Ref<engine::Object> title{};
    BottleView bottleView{};
  };

  static constexpr float kTurnSeconds = 0.5f;

  BottleAutomat() = default;
  BottleAutomat(minigames::InteractableElement::Settings base, Settings s)
      : minigames::InteractableElement(std::move(base)), machine(std::move(s)) {}
  void Construct(foundation::AdsService& ads);

  void LockBottle();
  void WatchAds();
  void AddSpinAfterWatchAd();

  void DroppedToTarget(engine::Transform& target) override;
  void HandleBeginDrag() override;
  void HandleDrop() override;
  void HandlePointerDown() override;

  AvariableType availability() const { return machine.avariableType; }
  BottleType bottleType() const { return machine.bottleType; }
  const BottleView& view() const { return machine.bottleView; }
  bool chosen() const { return choosenBottle; }

  engine::Event<BottleType> PickBottle;
  engine::Event<const BottleView&, BottleType> ChooseBottle;

 private:
  void OnSceneStart() override;
  void OnDeactivated() override;

  Settings machine;
  engine::Ref<foundation::AdsService> adsService;
  bool choosenBottle = false;
  bool listening = false;
  /// This machine asked for the advert that is showing now.
  bool askedForAdvert = false;
};

class BottleRestaurant : public minigames::InteractableElement {
 public:
  struct Settings {
    /// The drink inside, tinted with its colour (may be absent).
    engine::Ref<engine::SpriteRenderer> water{};
    /// The bottle's own picture.
    engine::Ref<engine::SpriteRenderer> image{};
    /// Where the bottle stands while it pours, from the glass, in the glass's parent's units.
    glm::vec3 pouringPosition{0.0f};
    /// The stream into the glass, shown while pouring (may be absent).
    engine::Ref<engine::Object> stream{};
    engine::Ref<engine::SpriteRenderer> glassWater{};
    std::vector<std::string> waterSprites{};
    engine::Ref<engine::Object> straw{};
    /// Keeps the glass in Tibbet's hand once it is full.
    engine::Ref<engine::BoneFollower> glassFollower{};
    engine::Ref<engine::BoneFollower> strawFollower{};
  };

  static constexpr float kLevelSeconds = 0.3f;
  static constexpr float kPourSeconds = 1.82f;
  /// Clockwise, so the neck leans over the glass on the bottle's right.
  static constexpr float kPourTilt = -110.0f;

  BottleRestaurant() = default;
  BottleRestaurant(minigames::InteractableElement::Settings base, Settings s)
      : minigames::InteractableElement(std::move(base)), bottle(std::move(s)) {}
  void Construct(foundation::AudioService& audio);

  void SetBottleView(const BottleAutomat::BottleView& view, BottleAutomat::BottleType type);
  /// Switches its answer to the finger on or off, its press area with it.
  void SetActive(bool active);
  engine::Routine FillWater(engine::Color color);
  engine::Routine Hide();

  void DroppedToTarget(engine::Transform& target) override;
  void HandleSloothMove(glm::vec3 position) override;

  bool pouring() const { return isPouring; }
  const BottleAutomat::BottleView& cachedView() const { return cachedBottleView; }

  engine::Event<> ReadyToDrink;

 private:
  void OnSceneStart() override;

  Settings bottle;
  engine::Ref<foundation::AudioService> audioService;
  BottleAutomat::BottleView cachedBottleView{};
  BottleAutomat::BottleType cachedBottleType = BottleAutomat::BottleType::Bottle;
  glm::vec3 startPosition{0.0f};
  /// Its own place, kept at start: the bottle is stood over the glass through it.
  engine::Transform* rectTransform = nullptr;
  bool isPouring = false;
};

/// The glass while Tibbet drinks: it comes to the middle, the straw shows, and the drink goes down.
class Drink : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> glass{};
    glm::vec3 centerPosition{0.0f};
    engine::Ref<engine::Object> straw{};
    engine::Ref<engine::SpriteRenderer> glassWater{};
    std::vector<std::string> waterSprites{};
  };
  Drink() = default;
  explicit Drink(Settings s) : settings(std::move(s)) {}

  void StartDrink();
  engine::Routine FillWater();
  int level() const { return shownLevel; }

  engine::Event<> IsComplete;

 private:
  void ShowLevel(int level);
  Settings settings;
  int shownLevel = -1;
};

}  // namespace pizzeria
