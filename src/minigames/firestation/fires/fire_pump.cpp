/*
 * Connects the pump in two stages. Dropping the pipe end in place enables the valve and shows the
 * hand; the valve's last turn then raises OnConnected. OnSceneStart links the stages through
 * events, while Show opens the pump and hints at the drag, for which SetPointer must have been
 * called before.
 */
#include "minigames/firestation/fires/fire_pump.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/interaction/interactable_element.h"

namespace firestation {

void Valve::SetActive(bool active) {
  // Only the collider is switched, so an inactive valve stays in view but cannot be pressed.
  if (auto* box = Get<engine::BoxCollider2D>()) box->SetEnabled(active);
}

void Valve::MousePressed() {
  if (engine::Input::IsPointerOverInterface()) return;
  if (count == kDone || rotate) return;
  OnPressed();
  // The angle is absolute, not added to the last one: with -90 the counts 1, 2 and 3 turn the
  // wheel to -90, -180 and -270. The third turn raises the count to 4, which is kDone.
  int to = count * settings.angle;
  rotate = true;
  engine::tween::LocalRotateZ(transform(), static_cast<float>(to), kTurnSeconds).OnComplete([this, to] {
    ++count;
    rotate = false;
    engine::log::Info("Rotate = {}", to);
    if (count == kDone) {
      SetActive(false);
      Complete();
    }
  });
}

void FirePump::OnSceneStart() {
  if (!settings.interactableElement) return;
  if (auto* box = settings.interactableElement->Get<engine::BoxCollider2D>()) interactableBox = *box;
  settings.interactableElement->ItemDroppedToTarget.Add(*this, [this] {
    if (settings.valve) settings.valve->SetActive(true);
    if (settings.hand) settings.hand->SetActive(true);
    if (interactableBox) interactableBox->SetEnabled(false);
    if (pointerHelper) pointerHelper->Show(false);
  });
  if (!settings.valve) return;
  settings.valve->Complete.Add(*this, [this] {
    engine::log::Info("Connected");
    OnConnected();
  });
  settings.valve->OnPressed.Add(*this, [this] {
    if (settings.hand && settings.hand->activeSelf()) settings.hand->SetActive(false);
  });
}

void FirePump::Show() {
  object().SetActive(true);
  // If one of these is missing, the pump still appears, just without a hint.
  if (!pointerHelper || !settings.interactableElement || !settings.targetConnect) return;
  pointerHelper->SetHint(settings.interactableElement->object(), minigames::Helper::HelperType::DragNDrop,
                         settings.targetConnect->transform().position(), "connect_pipe", true, false);
}

}  // namespace firestation
