#pragma once
// A plainer branded screen: it shows for a set time and then says it is done.
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace foundation {

class VambraLoadingCanvas : public engine::Component {
 public:
  struct Settings {
    /// Seconds on screen.
    int defaultLoadingTime = 2;
  };

  VambraLoadingCanvas() = default;
  explicit VambraLoadingCanvas(Settings settings) : settings(settings) {}

  engine::Event<> onAnimationComplete;

 private:
  void OnSceneStart() override;

  Settings settings;
};

}  // namespace foundation
