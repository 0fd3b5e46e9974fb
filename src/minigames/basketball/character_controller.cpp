/*
 * Moves the carrier that bears the friend's view, and shows an emotion after a hit. Pressing a
 * side panel stores a direction, Tick applies it frame by frame, and release clears it, while the
 * jump is a single physics impulse. Both pass through HoldsNoBall, so the thrower decides when the
 * carrier may move. OnSceneStart finds the hints and records the starting place, so it has to run
 * before a reset or a hint is asked for.
 */
#include "minigames/basketball/character_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "minigames/basketball/thrower.h"

namespace basketball {

namespace {
constexpr float kEmotionPopSeconds = 0.25f;

engine::PhysicsWorld* MainWorld() {
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  return physics ? &physics->world() : nullptr;
}
}  // namespace

engine::Animator* CharacterController::animator() const {
  characters::CharacterBlueprint* c = character.get();
  return c ? c->Animator() : nullptr;
}

void CharacterController::OnCreated() {
  // The carrier stands on the floor and walks the walls, but the balls fly through it.
  engine::PhysicsWorld* world = MainWorld();
  // A negative layer means no ball layer was set, and collisions then stay as they are.
  if (settings.ballLayer < 0 || !world) return;
  world->IgnoreLayerCollision(object().layer(), settings.ballLayer, true);
  // The rule belongs to the physics world and would outlive this object, so OnDestroyed lifts it,
  // but only if it was set here.
  layersKeptApart = true;
}

void CharacterController::OnDestroyed() {
  engine::PhysicsWorld* world = MainWorld();
  if (layersKeptApart && world) world->IgnoreLayerCollision(object().layer(), settings.ballLayer, false);
}

void CharacterController::OnSceneStart() {
  // Looks for the hint beneath its panel. A missing panel or hint gives null, and later calls then
  // leave that hint out.
  auto helperOf = [](engine::Ref<minigames::Panel>& area) -> minigames::Helper* {
    minigames::Panel* p = area.get();
    return p ? p->object().GetInChildren<minigames::Helper>(true) : nullptr;
  };
  rightPointerHelper = helperOf(settings.right);
  leftPointerHelper = helperOf(settings.left);
  upPointerHelper = helperOf(settings.up);
  settings.left.IfAlive([this](minigames::Panel& p) {
    // The hint is fetched at each press and not captured as a pointer, so one destroyed in the
    // meantime arrives as null.
    p.PointerDown.Add(*this, [this] { Walk("walking_back", {-1.0f, 0.0f}, leftPointerHelper.get()); });
    p.PointerUp.Add(*this, [this] { StopWalking(); });
  });
  settings.right.IfAlive([this](minigames::Panel& p) {
    p.PointerDown.Add(*this, [this] { Walk("walking", {1.0f, 0.0f}, rightPointerHelper.get()); });
    p.PointerUp.Add(*this, [this] { StopWalking(); });
  });
  settings.up.IfAlive([this](minigames::Panel& p) {
    // There is no release handler here, because a jump is one push and leaves no direction to
    // clear.
    p.PointerDown.Add(*this, [this] {
      SetAnimatorBool("stop", true);
      upPointerHelper.IfAlive([](minigames::Helper& h) { h.Show(false); });
      Jump();
    });
  });
  glm::vec3 at = transform().position();
  cachedPosition = {at.x, at.y};
  onGround = true;
}

void CharacterController::SetAnimatorBool(const char* name, bool value) {
  if (engine::Animator* a = animator()) a->SetBool(name, value);
}

void CharacterController::Walk(const char* flag, glm::vec2 towards, minigames::Helper* hint) {
  // Each press starts a fresh walk: the last release's stop and the other way's flag are cleared,
  // or the walk would play only on the first press.
  SetAnimatorBool("stop", false);
  SetAnimatorBool(towards.x < 0.0f ? "walking" : "walking_back", false);
  SetAnimatorBool(flag, true);
  if (hint) hint->Show(false);
  direction = towards;
}

void CharacterController::StopWalking() {
  SetAnimatorBool("stop", true);
  direction = {0.0f, 0.0f};
}

// Without a thrower there can be no ball to hold, so the carrier may move.
bool CharacterController::HoldsNoBall() const {
  CharacterPathController* thrower = settings.pathController.get();
  return !thrower || thrower->CanMoveCharacter();
}

void CharacterController::Tick() {
  // A blocked walk keeps its direction, so a panel still held down sets the carrier going as soon
  // as the thrower allows it.
  if (direction != glm::vec2{0.0f} && HoldsNoBall()) HandleMove(direction);
}

// The limit is compared with the position before the step, so the last step may end a little past
// it. With a maximum of 5, a speed of 2 and a frame of 0.1 seconds, 4.9 goes to 5.1, and from
// there only the way back is open. A limit that isn't set leaves its side open, and a direction
// other than exact left or right does nothing.
void CharacterController::HandleMove(glm::vec2 towards) {
  engine::log::Info("Direction = ({}, {})", towards.x, towards.y);
  float x = transform().position().x;
  bool allowed = false;
  if (towards == glm::vec2{-1.0f, 0.0f}) allowed = !settings.minValueX || x >= settings.minValueX->transform().position().x;
  if (towards == glm::vec2{1.0f, 0.0f}) allowed = !settings.maxValueX || x <= settings.maxValueX->transform().position().x;
  if (!allowed) return;
  glm::vec2 step = settings.speed * towards * engine::Time::delta();
  transform().SetLocalPosition(transform().localPosition() + glm::vec3{step.x, step.y, 0.0f});
}

void CharacterController::Jump() {
  engine::Rigidbody2D* body = settings.rigidbody2d.get();
  if (!HoldsNoBall() || !onGround || !body) return;
  body->AddForce(kJumpImpulse, engine::ForceMode2D::Impulse);
  // Lowered at once, so a second press in the air does nothing until the next collision raises it.
  onGround = false;
}

void CharacterController::OnCollisionEnter(const engine::Collision&) { onGround = true; }

void CharacterController::SetCharacter(const engine::Template& characterTemplate) {
  if (!characterTemplate) return;
  engine::Object& made = engine::Instantiate(characterTemplate, "Character", &object());
  made.transform().SetLocalPosition({settings.characterOffset.x, settings.characterOffset.y, 0.0f});
  // Kept so that ClearCharacter can destroy it later.
  cachedCharacter = made;
}

void CharacterController::ClearCharacter() {
  cachedCharacter.IfAlive([](engine::Object& o) { o.Destroy(); });
}

void CharacterController::MoveToStartPosition() {
  transform().SetPosition({cachedPosition.x, cachedPosition.y, 0.0f});
  // A carrier put back in the middle of a jump or fall would otherwise carry its speed on from the
  // starting place.
  if (engine::Rigidbody2D* body = settings.rigidbody2d.get()) body->SetVelocity({0.0f, 0.0f});
}

void CharacterController::ResetCharacterPosition() {
  MoveToStartPosition();
  SetActiveMovementButtons(false);
  SetActiveJumpButton(false);
}

// The panels are switched on before the hints play, since a hint lies beneath its panel and can't
// be seen while the panel is inactive.
void CharacterController::SetActiveMovementButtons(bool active) {
  settings.left.IfAlive([active](minigames::Panel& p) { p.object().SetActive(active); });
  settings.right.IfAlive([active](minigames::Panel& p) { p.object().SetActive(active); });
  if (!active) return;
  leftPointerHelper.IfAlive([](minigames::Helper& h) { h.ShowAndPlayScaling(kLeftHint); });
  rightPointerHelper.IfAlive([](minigames::Helper& h) { h.ShowAndPlayScaling(kRightHint); });
}

void CharacterController::SetActiveJumpButton(bool active) {
  engine::log::Info("Set active up button {}", active ? "True" : "False");
  settings.up.IfAlive([active](minigames::Panel& p) { p.object().SetActive(active); });
  if (active) upPointerHelper.IfAlive([](minigames::Helper& h) { h.ShowAndPlayScaling(kUpHint); });
}

void CharacterController::SetDynamicRigidbody() {
  settings.rigidbody2d.IfAlive([](engine::Rigidbody2D& b) { b.SetBodyType(engine::BodyType::Dynamic); });
}

// Pops up one random emotion for a hit; a miss or an empty list shows nothing. HideEmotions
// switches it off again after its wait.
void CharacterController::ShowReactionOnThrow(bool hit) {
  if (!hit || settings.emotions.empty()) return;
  int pick = engine::Rand().Range(0, static_cast<int>(settings.emotions.size()));
  engine::Ref<engine::Object> emotion = settings.emotions[static_cast<size_t>(pick)];
  engine::Object* shown = emotion.get();
  if (!shown) return;
  shown->SetActive(true);
  // The full size is read before the scale is set to 0, because the tween needs it as its end
  // value.
  glm::vec3 size = shown->transform().localScale();
  shown->transform().SetLocalScale(0.0f);
  engine::tween::ScaleTo(shown->transform(), size, kEmotionPopSeconds).Ease(engine::Ease::OutBack);
  StartRoutine(HideEmotions(emotion));
}

// The handle is taken by value, so the routine keeps its own copy across the wait and can test
// whether the emotion still exists.
engine::Routine CharacterController::HideEmotions(engine::Ref<engine::Object> emotion) {
  co_await engine::Seconds{kEmotionSeconds};
  emotion.IfAlive([](engine::Object& o) { o.SetActive(false); });
}

}  // namespace basketball
