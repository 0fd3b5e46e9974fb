#pragma once
// The friend in the middle of the rope: a body that hops by an impulse, knows whether its feet are
// on the ground, and plays its idle, jump and hit moves. Grizzet also has a speech cloud that
// shows which leg to jump on.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/playground/event_value.h"

namespace engine {
class Rigidbody2D;
}

namespace foundation {
class DialogueCloud;
}

namespace characters {
class CharacterBlueprint;
}

namespace playground {

class JumpingCharacter : public engine::Component {
 public:
  struct Settings {
    std::string idleAnimationName = "idle";
    std::string jumpAnimationName = "jump";
    std::string hitAnimationName = "hit";
  };
  static constexpr const char* kGroundTag = "Ground";

  JumpingCharacter() = default;
  explicit JumpingCharacter(Settings s) : settings(std::move(s)) {}

  virtual void Init();
  virtual void JumpAction(glm::vec2 direction, bool withAnimation);
  virtual void ResetCharacter();
  virtual void Character_OnHitRope();

  void AddForce(glm::vec2 direction);
  bool IsGrounded() const { return isGrounded.Value(); }
  void PlayJumpAnimation() { PlayAnimation(settings.jumpAnimationName); }
  void PlayIdleAnimation() { PlayAnimation(settings.idleAnimationName); }
  void PlayHitAnimation() { PlayAnimation(settings.hitAnimationName); }
  void PlayAnimation(const std::string& name);
  const std::string& jumpAnimationName() const { return settings.jumpAnimationName; }

  /// Run when the rope catches the friend's feet.
  engine::Event<> OnHitRope;
  engine::Event<bool> OnIsGroundedChanged;

 protected:
  void Character_OnIsGroundedChanged(bool state);

  Settings settings;
  engine::Ref<engine::Rigidbody2D> rigidbody2D{};
  engine::Ref<characters::CharacterBlueprint> characterBlueprint{};
  Base::EventValue<bool> isGrounded{true};

 private:
  void OnCreated() override;
  void OnCollisionEnter(const engine::Collision& c) override;
};

/// Fennaby on the rope: as any jumper; the rope game with coin bubbles knows Fennaby by it.
class JumpingFennaby : public JumpingCharacter {
 public:
  using JumpingCharacter::JumpingCharacter;
};

/// Grizzet on the rope, asking in a cloud for the leg to jump on.
class JumpingGrizzet : public JumpingCharacter {
 public:
  JumpingGrizzet(Settings s, engine::Ref<foundation::DialogueCloud> cloud) : JumpingCharacter(std::move(s)), dialogueCloud(cloud) {}

  void ShowDialogueCloud(const std::string& sprite);
  void HideDialogueCloud();
  void JumpAction(glm::vec2 direction, bool withAnimation) override;
  void Character_OnHitRope() override;
  /// Plays the jump on one leg: 0 the left, 1 the right.
  void JumpLeg(int leg);
  foundation::DialogueCloud* cloud() const { return dialogueCloud.get(); }

 private:
  engine::Ref<foundation::DialogueCloud> dialogueCloud;
};

}  // namespace playground
