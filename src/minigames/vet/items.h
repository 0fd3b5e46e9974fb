#pragma once
// The tools of the doctor's bag that do more than being carried: the glass and the biscuit, the
// sun-cream tube, the thermometer, the needle, the pliers and the plaster.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/render/color.h"
#include "minigames/framework/interaction/action_item_base.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace vet {

/// A glass of water (sips lower the water) or a biscuit (bites change its picture).
class Food : public minigames::ActionItemBase {
 public:
  struct Parts {
    /// The water in a glass.
    engine::Ref<engine::SpriteRenderer> spriteToScale{};
    /// The biscuit after the first, second and third bite.
    std::vector<std::string> spritesToChange{};
    int drinksNeededToEmpty = 3;
    float movePositionFor = 0.07f;
  };

  Food(ActionItemBase::Settings s, Parts parts) : ActionItemBase(std::move(s)), parts(std::move(parts)) {}

  virtual void SetFollowObject(engine::Object* target);
  void Initialize(int drinksForEmptyBottle, float moveSpritePositionFor);
  virtual void Use(float scaleDrinkFor);
  virtual void Use();
  int currentIndex() const { return index; }
  float movePositionFor() const { return parts.movePositionFor; }

 private:
  void Tick() override;

  Parts parts;
  engine::Ref<engine::Object> positionToFollow{};
  int index = 0;
};

class SunCream : public minigames::ActionItemBase {
 public:
  struct Parts {
    /// The tube as it empties.
    std::vector<std::string> states{};
    /// The splash left on the skin.
    std::string cream{};
  };

  SunCream(ActionItemBase::Settings s, Parts parts) : ActionItemBase(std::move(s)), parts(std::move(parts)) {}

  void IncreaseState();
  engine::SpriteRenderer& CreamPie(engine::Object& point, int sortingOrder, const std::string& layer);

 private:
  Parts parts;
  int index = 0;
};

class Thermometer : public minigames::ActionItemBase {
 public:
  static constexpr float MoveMaskFor = 1.0f;
  Thermometer(ActionItemBase::Settings s, engine::Object& mask) : ActionItemBase(std::move(s)), mask(mask) {}

  engine::Tween SetTemperature(bool up, float time);
  engine::Tween FadeOut(float time);
  engine::Object* Mask() const { return mask.get(); }

 private:
  engine::Ref<engine::Object> mask;
};

class Needle : public minigames::ActionItemBase {
 public:
  Needle(ActionItemBase::Settings s, engine::Color color) : ActionItemBase(std::move(s)), needleColor(color) {}

  engine::Color NeedleColor() const { return needleColor; }
  void SetNeedleColor(engine::Color color) { needleColor = color; }
  /// A let-go needle always slides home and cannot be taken until it is there.
  void OnEndDrag(engine::PointerEventData& e) override;

 private:
  engine::Color needleColor = engine::Color::White();
};

/// The pliers; the splinter game animates them.
class Piler : public minigames::ActionItemBase {
 public:
  Piler(ActionItemBase::Settings s, engine::Animator* animator, engine::Object* particles);
  engine::Animator* Animator() const { return anim.get(); }
  engine::Object* Particles() const { return sparkle.get(); }

 private:
  engine::Ref<engine::Animator> anim{};
  engine::Ref<engine::Object> sparkle{};
};

class Plaster : public minigames::ActionItemBase {
 public:
  Plaster(ActionItemBase::Settings s, engine::SpriteRenderer& picture);
  engine::SpriteRenderer* SpriteRenderer() const { return picture.get(); }

 private:
  engine::Ref<engine::SpriteRenderer> picture;
};

}  // namespace vet
