/*
 * Walks the carrier to the shelf with the trophy in hand. SetStartPos comes first, then
 * CreateTrophy, which also finds the shelf, then MoveToTarget, which raises MoveComplete at the
 * end. GetTrophy removes the carried picture and raises SetTrophy, and CameraTrigger detaches the
 * camera on the way.
 */
#include "minigames/firestation/hall/character_movement.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/firestation/shelf/shelf_controller.h"
#include "minigames/firestation/trophy.h"

namespace firestation {

void CharacterMovement::Construct(TrophyCatalogue& catalogue) { trophies = catalogue; }

// Remembered before any walk, so SetStartPos can bring the carrier back to the same x.
void CharacterMovement::OnCreated() { startX = transform().position().x; }

void CharacterMovement::OnSceneStart() {
  if (auto* camera = engine::Camera::main()) cameraObject = camera->object();
}

void CharacterMovement::SetStartPos() {
  auto* camera = engine::Camera::main();
  if (!camera) return;
  cameraObject = camera->object();
  engine::Object& cam = camera->object();
  // Attached before the carrier jumps back, so the camera is dragged along; its x is then set
  // outright, which makes the result independent of where it stood.
  cam.SetParent(&object(), true);
  glm::vec3 at = transform().position();
  transform().SetPosition({startX, at.y, at.z});
  glm::vec3 c = cam.transform().position();
  cam.transform().SetPosition({settings.cameraX, c.y, c.z});
}

void CharacterMovement::CreateTrophy(int Id) {
  auto* shelf = scene().FindObjectOfType<ShelfTrophyTrigger>(true);
  target = shelf ? engine::Ref<engine::Object>(shelf->object()) : engine::Ref<engine::Object>();
  trophyId = Id;
  // The target and id are already stored, so an unknown id still leaves a walk to make.
  const Trophy* entry = trophies ? trophies->Find(Id) : nullptr;
  if (!entry) {
    engine::log::Warning("trophy {} is not in the catalogue; the friend walks empty-handed", Id);
    return;
  }
  engine::Object* parent = settings.hand ? settings.hand.get() : &object();
  engine::Object& made = scene().Instantiate(entry->trophy, "Carried Trophy", parent);
  if (auto* picture = made.Get<engine::SpriteRenderer>()) picture->SetSortingOrder(kCarriedOrder);
  currentTrophy = made;
}

// Without an animator or a shelf the walk counts as done at once, so listeners are not left
// waiting. The shelf's local x becomes the carrier's local x, so both need parents that agree on
// x.
void CharacterMovement::MoveToTarget(float speed) {
  engine::Animator* animator = settings.animator.get();
  engine::Object* goal = target.get();
  if (!animator || !goal) {
    MoveComplete();
    return;
  }
  animator->SetTrigger("Walk");
  tween = engine::tween::LocalMoveX(transform(), goal->transform().localPosition().x, speed)
              .OnComplete([this] {
                if (auto* a = settings.animator.get()) a->SetTrigger("Idle");
                MoveComplete();
              })
              .id();
}

void CharacterMovement::Pause() {
  if (tween) engine::tween::Pause(tween);
  if (auto* animator = settings.animator.get()) animator->SetTrigger("Idle");
}

// Listeners of SetTrophy run before the id is returned and can read it through GetTrophyId.
int CharacterMovement::GetTrophy() {
  if (auto* carried = currentTrophy.get()) carried->Destroy();
  SetTrophy();
  return trophyId;
}

void CharacterMovement::ResetCameraParent() {
  if (auto* cam = cameraObject.get()) cam->SetParent(object().parent(), true);
}

void CameraTrigger::OnTriggerEnter(engine::Collider& other) {
  if (auto* carrier = other.object().Get<CharacterMovement>()) carrier->ResetCameraParent();
}

}  // namespace firestation
