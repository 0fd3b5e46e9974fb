#pragma once
// Hears a tap on the game's scene itself: a press that lands on the interface is not one.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Canvas;
}

namespace minigames {

class InputController : public engine::Component {
 public:
  struct Settings {
    /// The interface whose pictures keep a press to themselves; none: every press counts.
    engine::Ref<engine::Canvas> graphicRaycaster{};
  };

  InputController() = default;
  explicit InputController(Settings s) : settings(std::move(s)) {}

  engine::Event<> OnClick;

 private:
  void Tick() override;

  Settings settings;
};

}  // namespace minigames
