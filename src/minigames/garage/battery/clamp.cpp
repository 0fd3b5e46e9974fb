/*
 * Carries the clamp under the pointer between press and release until MoveToPoint takes it over
 * for good: move lets Tick follow the pointer, complete shuts out press and release, and the end
 * of the tween shows the attached clamp and raises Complete.
 */
#include "minigames/garage/battery/clamp.h"

#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace garage {

void Clamp::OnActivated() {
  // The start is recorded once, so showing the clamp again later cannot make a new home of
  // wherever it stands.
  if (started) return;
  started = true;
  if (auto* sprite = Get<engine::SpriteRenderer>()) spriteRenderer = *sprite;
  startPos = transform().position();
}

void Clamp::SetSpriteOrder(int order) {
  spriteRenderer->SetSortingOrder(order);
}

void Clamp::MousePressed() {
  if (complete) return;
  move = true;
  OnMove();
  SetSpriteOrder(spriteRenderer->sortingOrder() + 1);
}

void Clamp::Tick() {
  engine::Camera* camera = engine::Camera::main();
  if (!move || !camera) return;
  glm::vec2 pointer = engine::Input::PointerPosition();
  glm::vec3 at = camera->ScreenToWorldPoint({pointer.x, pointer.y, -camera->transform().position().z});
  float y = at.y;
  float current = transform().position().y;
  // With the clamp at -2 and the pointer at 0.5 the height stays -2; with the clamp at 1 it comes
  // down to 0.5.
  if (at.y >= kCeiling && at.y > current) y = current;
  transform().SetPosition({at.x, y, 0.0f});
}

void Clamp::MouseReleased() {
  if (complete) return;
  move = false;
  transform().SetPosition(startPos);
  SetSpriteOrder(spriteRenderer->sortingOrder() - 1);
}

void Clamp::MoveToPoint(glm::vec3 position) {
  // Set before the tween starts: a release during that half second would otherwise throw the clamp
  // back to startPos.
  complete = true;
  move = false;
  engine::tween::MoveTo(transform(), glm::vec3(position.x, position.y + settings.attachedY, position.z), kAttachSeconds)
      .OnComplete([this] { SetToEnergyPoint(); });
}

void Clamp::SetToEnergyPoint() {
  settings.attachedClamp->SetActive(true);
  Complete();
}

}  // namespace garage
