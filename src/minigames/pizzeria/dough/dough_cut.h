#pragma once
// The third stage: a dough ball goes onto the board, the rolling pin rolls it flat, the chosen
// shape's dotted outline shows and the cutting wheel runs round it while it is held; the second
// lap it runs by itself, faster, and the shape comes out with its crust.
#include <any>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/core/tween.h"
#include "engine/render/color.h"
#include "minigames/framework/interaction/interactable_element.h"
#include "minigames/framework/state.h"
#include "minigames/pizzeria/shape/form_creator.h"

namespace engine {
class Animator;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace pizzeria {

class Pizza;

/// A dough ball the child puts on the board.
class DoughPart : public minigames::InteractableElement {
 public:
  static constexpr float kGrabbedScale = 1.3f;

  using InteractableElement::InteractableElement;

  void Init() override;
  void DroppedToTarget(engine::Transform& target) override;
  void HandleBeginDrag() override;
  void HandleDrop() override;
  void HandleStartMoveToTarget() override;

  /// Raised when it is picked up, and again when it starts its glide to the board.
  engine::Event<> BeginDragged;
  engine::Event<> DoughDropped;

 private:
  void SetOrder(int order);

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  glm::vec3 startScale{1.0f};
};

/// The wheel's sensor: says when it is pressed and let go.
class CutterPress : public engine::Component, public engine::PressListener {
 public:
  engine::Event<> Down;
  engine::Event<> Up;

 private:
  void MousePressed() override;
  void MouseReleased() override;
};

/// The cutting wheel: runs the shape's path while it is held, the second lap by itself.
class CuttingObject : public engine::Component {
 public:
  struct Settings {
    engine::Ref<CutterPress> cutterPress{};
    engine::Ref<engine::Animator> animator{};
    engine::Ref<Pizza> pizza{};
    /// World units a second along the path: the held lap, then the lap it runs alone.
    float speed = 2.0f;
    float fastSpeed = 7.0f;
  };

  CuttingObject() = default;
  explicit CuttingObject(Settings s) : settings(std::move(s)) {}

  void SetPath(const engine::Template& path);
  void RemoveCurrentPath();
  void HandleMouseDown();
  void HandleMouseUp();
  void HandleChangeMovement(int index);

  int circle() const { return laps; }
  bool moving() const { return isMoving; }
  engine::Object* currentPath() const { return pathObject.get(); }

  engine::Event<> OnCuttingDone;

 private:
  void OnSceneStart() override;
  float PathLength() const;

  Settings settings;
  std::vector<glm::vec3> waypoints;
  engine::Ref<engine::Object> pathObject;
  engine::TweenId follower = 0;
  bool isMoving = false;
  int laps = 0;
};

class DoughCut : public minigames::State {
 public:
  struct Settings {
    /// The cut-out shape and its crust, shown at the end.
    engine::Ref<engine::SpriteRenderer> resultDough{};
    engine::Ref<engine::SpriteRenderer> crast{};
    engine::Ref<CuttingObject> cuttingObject{};
    /// The dough balls' group.
    engine::Ref<engine::Object> doughForm{};
    engine::Ref<engine::Object> rollingPin{};
    engine::Ref<engine::Animator> rollOutAnimation{};
    engine::Ref<engine::SpriteRenderer> FrameDough{};
    std::string frameSprite{};
    engine::Ref<engine::SpriteRenderer> DottedImage{};
    engine::Ref<engine::ParticleEmitter> doughParticle{};
    engine::Color alpha = engine::Color::Clear();
    engine::Ref<Pizza> pizza{};
    std::vector<engine::Ref<DoughPart>> doughs{};
  };

  static constexpr float kRollSeconds = 1.6f;
  static constexpr float kAfterCut = 0.5f;

  DoughCut() = default;
  explicit DoughCut(Settings s) : settings(std::move(s)) {}

  void StartState(std::any args) override;
  void Show(const FormData& formData);
  void HandleDoughDropped();
  void HandleCuttingDone();
  void MoveToNextState();
  void StartCutDough(const FormData& formData);

  const FormData& formData() const { return cachedFormData; }

 private:
  void OnSceneStart() override;
  engine::Routine CutDone();

  Settings settings;
  FormData cachedFormData;
  bool rolled = false;
};

}  // namespace pizzeria
