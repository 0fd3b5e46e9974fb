#pragma once
// The rolling door over the workshop. It comes down to hide every change of view and goes up
// again by itself; whoever asked for it swaps what is shown at the moment it is down.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace garage {

class GarageDoor : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::CanvasGroup> borders{};
    engine::Ref<engine::RectTransform> door{};
    /// Where the door stands when it covers the view.
    engine::Ref<engine::RectTransform> openPosition{};
    /// Where the door stands when it is rolled up out of the view.
    engine::Ref<engine::RectTransform> closePosition{};
    float timeMovement = 0.6f;
  };

  GarageDoor() = default;
  explicit GarageDoor(Settings s) : settings(std::move(s)) {}

  /// Down, then up again by itself; `callback` runs at the moment the door is down.
  void Show(std::function<void()> callback);
  /// Up; when it is up `OnCompleteLoading` is raised, then `callback` runs.
  void Hide(std::function<void()> callback);
  void MoveY(float value, std::function<void()> callback);

  engine::Event<> OnCompleteLoading;

 private:
  void OnCreated() override;
  void SetBorders(bool shown);

  Settings settings;
  float yStartPos = 0.0f;
};

}  // namespace garage
