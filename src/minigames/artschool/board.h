#pragma once
// The friend's own easel: a tap on it opens the page it shows.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace artschool {

class Board : public engine::Component, public engine::PressListener {
 public:
  /// Replaces whatever an earlier call set.
  void SetOnMouseClick(std::function<void()> callback);

  engine::Event<> onMouseClick;

 private:
  void MousePressed() override;
};

}  // namespace artschool
