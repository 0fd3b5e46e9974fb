/*
 * Swaps the car's whole glass for the broken one, then takes in a single new pane through the
 * trigger. A matching pane is marked as laid, eased into the frame and destroyed before Changed
 * goes out. The listener to Changed has to switch the car's own glass back on, as nothing here
 * does.
 */
#include "minigames/garage/body/car_window.h"

#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/interaction/interactable_element.h"
#include "minigames/garage/body/glass_item.h"
#include "minigames/garage/garage.h"

namespace garage {

void CarWindow::OnCreated() {
  if (auto* box = Get<engine::BoxCollider2D>()) collider2D = *box;
}

// The collider's offset is local, so it goes through the transform: (0.5, 0.2) on an unscaled,
// unrotated window at (3, 1) gives (3.5, 1.2).
glm::vec3 CarWindow::Middle() const {
  glm::vec2 offset = collider2D->offset();
  return transform().TransformPoint({offset.x, offset.y, 0.0f});
}

void CarWindow::ShowBrokenGlass() {
  settings.glass->SetEnabled(false);
  engine::Object& frame = settings.glass->object();
  if (frame.childCount() > 1 && frame.child(0).name() == "glass_1") frame.child(0).SetActive(false);
  settings.brokenGlass->object().SetActive(true);
}

void CarWindow::SetActive(bool active) {
  collider2D->SetEnabled(active);
}

void CarWindow::OnTriggerEnter(engine::Collider& other) {
  GlassItem* item = other.object().Get<GlassItem>();
  if (!item || changing || item->GarageCarType() != settings.garageCarType) return;
  changing = true;
  // Must come before the move: until the pane is laid, its Tick keeps putting it under the finger
  // and would fight the tween.
  item->ChangeGlass();
  MoveToCenter(item->transform());
}

void CarWindow::MoveToCenter(engine::Transform& newGlass) {
  newGlass.object().SetParent(&settings.glass->object());
  engine::Ref<engine::Object> moved = newGlass.object();
  engine::Ref<CarWindow> self = *this;
  engine::tween::LocalMoveTo(newGlass, glm::vec3(0.0f), kSettleSeconds).Owner(newGlass.object());
  engine::tween::ScaleTo(newGlass, glm::vec3(1.0f), kSettleSeconds).Owner(newGlass.object()).OnComplete([moved, self] {
    // The pane may already be on its way out with its car.
    if (engine::Object* o = moved.get()) o->Destroy();
    Garage::PlaySound("Correct");
    if (self) self->Changed();
  });
}

}  // namespace garage
