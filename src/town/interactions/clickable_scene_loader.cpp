/*
 * Notes where and when a press began and, on release, loads the scene if the press was short and
 * stayed near its starting x. A release without a press on this object is ignored.
 */
#include "town/interactions/clickable_scene_loader.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/services/analytics_logger.h"
#include "foundation/ui/helpers/utils.h"

namespace town {

void ClickableSceneLoader::MousePressed() {
  mouseDownOnObject = true;
  originalMouseDownPosition = engine::Input::PointerPosition();
  mouseDownTime = engine::Time::Now();
}

void ClickableSceneLoader::MouseReleased() {
  if (!mouseDownOnObject || foundation::Utils::IsPointerOverUiObject()) return;
  mouseDownOnObject = false;
  // Only sideways movement counts: with the default limit of 25, a press from x 100 to 125 passes,
  // and one to 126 does not.
  float dx = std::abs(engine::Input::PointerPosition().x - originalMouseDownPosition.x);
  engine::log::Info("Mouse Delta = {}", dx);
  if (dx > settings.maxPostionDelta) return;
  double t = engine::Time::Now().SecondsSince(mouseDownTime);
  engine::log::Info("Time Delta = {}", t);
  if (t > settings.maxDownTimeDelta) return;
  engine::log::Info("Clicked on door");
  foundation::AnalyticsLogger::LogEvent("interactions", settings.interactionName, "clicked");
  engine::LoadScene(std::string(foundation::Name(settings.sceneToLoad)));
}

}  // namespace town
