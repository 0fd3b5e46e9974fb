/*
 * Fills the map screen's two cards and turns a press on one into a running ride. When the scene
 * starts, two routes are taken out of the settings list and kept as the offers; a press builds
 * that route, links its finish to the result view, hands the level to the rider and then hides the
 * screen. A delayed hand points at the first card. Two small components at the end turn a picture
 * towards the camera and hold a camera at the origin.
 */
#include "minigames/pizzeria/delivery/start_delivery_view.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/names.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/result_view.h"
#include "minigames/pizzeria/delivery/route.h"
#include "minigames/pizzeria/delivery/runner_delivery.h"

namespace pizzeria {

void StartDeliveryView::OnSceneStart() {
  engine::Ref<minigames::Helper> hint = settings.leftPointer;
  // Captures the hint by value, so it still works after ChooseRoad has switched this view's object
  // off.
  auto hide = [hint] {
    if (hint && hint->object().activeSelf()) hint->Show(false);
  };
  if (settings.selectFirstWay) settings.selectFirstWay->OnClick.Add(*this, [this, hide] {
      ChooseRoad(first);
      hide();
    });
  if (settings.selectSecondWay) settings.selectSecondWay->OnClick.Add(*this, [this, hide] {
      ChooseRoad(second);
      hide();
    });
  SelectRoads();
  if (settings.resultView) settings.resultView->OnShow.Add(*this, [this] { ShowResultHandler(); });
}

void StartDeliveryView::SelectRoads() {
  first = GetRandomRoad();
  second = GetRandomRoad();
  ShowRoad(settings.selectFirstWay.get(), first);
  ShowRoad(settings.selectSecondWay.get(), second);
}

void StartDeliveryView::ShowRoad(engine::Button* button, const Road& road) {
  if (!button) return;
  if (auto* image = button->object().Get<engine::Image>()) image->SetSprite(road.roadView);
}

// Takes the drawn route out of the list, so the second card can't get the same entry: with five
// routes, the second draw picks from four. Range must leave out its upper bound for the index to
// stay valid.
StartDeliveryView::Road StartDeliveryView::GetRandomRoad() {
  if (settings.roads.empty()) {
    engine::log::Warning("StartDeliveryView: no route left to offer");
    return {};
  }
  auto& random = engine::Engine::Current().random();
  size_t at = static_cast<size_t>(random.Range(0, static_cast<int>(settings.roads.size())));
  Road road = settings.roads[at];
  settings.roads.erase(settings.roads.begin() + static_cast<std::ptrdiff_t>(at));
  return road;
}

void StartDeliveryView::ChooseRoad(const Road& road) {
  // One ride a delivery: a second press while the first route is being built does nothing.
  if (chosen || !road.roadObject) return;
  // Set only after the check above, so pressing a card without a route doesn't use up the single
  // choice.
  chosen = true;
  foundation::AnalyticsLogger::LogEvent("pizza_flows", foundation::Name(foundation::CharactersName::Grizzet), "map_screen");
  engine::Object& made = scene().Instantiate(road.roadObject, "Route");
  made.transform().SetPosition({0.0f, 0.0f, 0.0f});
  Level* level = made.Get<Level>();
  if (!level) {
    engine::log::Error("StartDeliveryView: the route has no Level");
    return;
  }
  // The finish gets its result view before StartGame, so it is already linked when the ride
  // begins.
  if (settings.resultView && level->finish()) level->finish()->SetResultView(*settings.resultView);
  if (settings.runnerDelivery) settings.runnerDelivery->StartGame(*level);
  Hide();
}

void StartDeliveryView::Hide() { object().SetActive(false); }

void StartDeliveryView::RestartLevel() { engine::LoadScene("Pizza.Runner"); }

void StartDeliveryView::OnDeactivated() { engine::log::Info("StartDeliveryView is disabled!"); }

void StartDeliveryView::OnDestroyed() {
  // Takes this view's handler off, as it captures a bare this pointer.
  if (settings.resultView) settings.resultView->OnShow.RemoveAll(*this);
}

void PizzaDeliveryHelper::OnSceneStart() {
  engine::Ref<PizzaDeliveryHelper> self(*this);
  engine::tween::DelayedCall(kDelay, [self] {
    // The handle is tested because the component may be gone when the delay ends.
    if (self) self->ShowHint();
  });
}

void PizzaDeliveryHelper::ShowHint() {
  if (!settings.leftPointer || !settings.firstRoad) return;
  minigames::Helper& hint = *settings.leftPointer;
  glm::vec3 before = hint.transform().position();
  hint.SetHint(*settings.firstRoad, minigames::Helper::HelperType::Scale, settings.firstRoad->transform().position(),
               "deliveryFirstRoad", true, false);
  // Puts the hand back where it stood, whatever SetHint did to its position.
  hint.transform().SetPosition(before);
}

void LookAtCamera::Tick() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  glm::vec3 look = camera->transform().position() - transform().position();
  look.y = 0.0f;
  // With the camera straight above or below there is no sideways direction, so the last rotation
  // stays; without this, atan2 of two zeros would snap the yaw to 0.
  if (glm::dot(look, look) < 1e-8f) return;
  // Yaw is measured from +Z towards +X: a camera 3 units along both gives 45 degrees.
  float yaw = glm::degrees(std::atan2(look.x, look.z));
  transform().SetEuler({0.0f, yaw, 0.0f});
}

namespace Runner {
glm::vec3 CameraFollow::targetPosition() const { return settings.target ? settings.target->transform().position() : glm::vec3(0.0f); }
glm::vec3 CameraFollow::targetRotation() const { return settings.target ? settings.target->transform().euler() : glm::vec3(0.0f); }
void CameraFollow::LateTick() {
  if (settings.cameraTransform) settings.cameraTransform->transform().SetPosition({0.0f, 0.0f, 0.0f});
}
}  // namespace Runner

}  // namespace pizzeria
