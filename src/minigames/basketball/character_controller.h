#pragma once
// The object that carries the playing friend on the court. It stands on the floor, and in the
// pass game the child walks it left and right by two arrows and later makes it jump by a third,
// to reach the fox's passes; it cannot move while it holds a ball or its thrown ball is still in
// play. A hit pops a happy bubble over its head.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/physics/physics.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/panel.h"

namespace basketball {

class CharacterPathController;

class CharacterController : public engine::Component {
 public:
  static constexpr glm::vec2 kJumpImpulse{0.0f, 10.0f};
  static constexpr float kEmotionSeconds = 1.0f;
  static constexpr const char* kLeftHint = "left_arrow_pointer";
  static constexpr const char* kRightHint = "right_arrow_pointer";
  static constexpr const char* kUpHint = "up_arrow_pointer";

  struct Settings {
    engine::Ref<CharacterPathController> pathController{};
    engine::Ref<engine::Rigidbody2D> rigidbody2d{};
    engine::Ref<minigames::Panel> left{}, right{}, up{};
    /// Units a second.
    float speed = 3.0f;
    glm::vec2 characterOffset{0.0f};
    engine::Ref<engine::Object> maxValueX{}, minValueX{};
    std::vector<engine::Ref<engine::Object>> emotions{};
    std::vector<std::string> hitEmotions{}, missEmotions{};
    /// The layer of the balls, which pass through the carrier (-1: nothing is kept apart).
    int ballLayer = -1;
  };

  CharacterController() = default;
  explicit CharacterController(Settings s) : settings(std::move(s)) {}

  characters::CharacterBlueprint* Character() const { return character.get(); }
  void Character(characters::CharacterBlueprint* c) { character = c; }
  engine::Animator* animator() const;

  void SetCharacter(const engine::Template& characterTemplate);
  void ClearCharacter();
  void MoveToStartPosition();
  void ResetCharacterPosition();
  void SetActiveMovementButtons(bool active);
  void SetActiveJumpButton(bool active);
  void SetDynamicRigidbody();
  void ShowReactionOnThrow(bool hit);
  void HandleMove(glm::vec2 direction);
  void Jump();

  bool onGroundNow() const { return onGround; }
  glm::vec2 walking() const { return direction; }

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void OnDestroyed() override;
  void Tick() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  engine::Routine HideEmotions(engine::Ref<engine::Object> emotion);
  bool HoldsNoBall() const;
  void Walk(const char* flag, glm::vec2 towards, minigames::Helper* hint);
  void StopWalking();
  void SetAnimatorBool(const char* name, bool value);

  Settings settings;
  engine::Ref<characters::CharacterBlueprint> character;
  glm::vec2 direction{0.0f};
  engine::Ref<engine::Object> cachedCharacter;
  glm::vec2 cachedPosition{0.0f};
  engine::Ref<minigames::Helper> leftPointerHelper, rightPointerHelper, upPointerHelper;
  bool onGround = true;
  bool layersKeptApart = false;
};

}  // namespace basketball
