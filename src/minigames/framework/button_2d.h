#pragma once
// A thing in the game's world that answers a press on its collider, like a button would.
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace minigames {

class Button2D : public engine::Component, public engine::PressListener {
 public:
  Button2D() = default;
  explicit Button2D(std::vector<std::function<void()>> onClick) : onClick(std::move(onClick)) {}

  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }

  std::vector<std::function<void()>> onClick;

 private:
  void MousePressed() override;
};

}  // namespace minigames
