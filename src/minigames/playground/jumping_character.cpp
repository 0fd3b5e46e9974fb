/*
 * Holds a jumper to one hop per landing. JumpAction works while the grounded flag is set, clears
 * it and pushes the body; touching an object tagged Ground runs ResetCharacter, which stops the
 * body, sets the flag again and returns to idle. A rope hit arrives through the OnHitRope event,
 * and Grizzet's overrides add putting the cloud away.
 */
#include "minigames/playground/jumping_character.h"

#include "characters/views/character_blueprint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/animation/dialogue_cloud.h"

namespace playground {

void JumpingCharacter::OnCreated() {
  if (auto* body = Get<engine::Rigidbody2D>()) rigidbody2D = *body;
  if (auto* view = Get<characters::CharacterBlueprint>()) characterBlueprint = *view;
  // The lambda calls a virtual method, so one subscription serves both kinds of jumper: Grizzet's
  // override runs here too.
  OnHitRope.Add(*this, [this] { Character_OnHitRope(); });
  Init();
}

void JumpingCharacter::Init() {
  // Reset drops earlier listeners, so running Init twice does not report a change twice. It
  // already holds true, so the SetValue(true) in ResetCharacter announces nothing at this point.
  isGrounded.Reset(true, [this](bool state) { Character_OnIsGroundedChanged(state); });
  ResetCharacter();
}

void JumpingCharacter::JumpAction(glm::vec2 direction, bool withAnimation) {
  if (!isGrounded.Value()) return;
  if (withAnimation) PlayJumpAnimation();
  isGrounded.SetValue(false);
  AddForce(direction);
}

void JumpingCharacter::ResetCharacter() {
  rigidbody2D.IfAlive([](engine::Rigidbody2D& body) { body.SetVelocity({0.0f, 0.0f}); });
  // Listeners hear true when a jump has ended; a second ground contact while standing changes
  // nothing and stays silent.
  isGrounded.SetValue(true);
  PlayIdleAnimation();
}

void JumpingCharacter::Character_OnHitRope() { PlayHitAnimation(); }

void JumpingCharacter::Character_OnIsGroundedChanged(bool state) {
  if (OnIsGroundedChanged.count() > 0) OnIsGroundedChanged(state);
}

void JumpingCharacter::AddForce(glm::vec2 direction) {
  rigidbody2D.IfAlive([direction](engine::Rigidbody2D& body) { body.AddForce(direction, engine::ForceMode2D::Impulse); });
}

void JumpingCharacter::PlayAnimation(const std::string& name) {
  characterBlueprint.IfAlive([&name](characters::CharacterBlueprint& view) { view.Play(name, false); });
}

void JumpingCharacter::OnCollisionEnter(const engine::Collision& c) {
  if (c.collider && c.collider->object().CompareTag(kGroundTag)) ResetCharacter();
}

void JumpingGrizzet::ShowDialogueCloud(const std::string& sprite) {
  dialogueCloud.IfAlive([&sprite](foundation::DialogueCloud& cloud) { cloud.SetActive(true, sprite); });
}

void JumpingGrizzet::HideDialogueCloud() {
  dialogueCloud.IfAlive([](foundation::DialogueCloud& cloud) { cloud.SetActive(false); });
}

void JumpingGrizzet::JumpAction(glm::vec2 direction, bool withAnimation) {
  JumpingCharacter::JumpAction(direction, withAnimation);
  HideDialogueCloud();
}

void JumpingGrizzet::Character_OnHitRope() {
  PlayHitAnimation();
  HideDialogueCloud();
}

// The number is glued to the jump name, so with the default settings leg 1 plays "jump1". No force
// is added and the grounded flag stays as it was.
void JumpingGrizzet::JumpLeg(int leg) { PlayAnimation(settings.jumpAnimationName + std::to_string(leg)); }

}  // namespace playground
