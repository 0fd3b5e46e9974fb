#pragma once
// A countdown in whole seconds on a label: the oven's pizza burning, the art school's catching
// game. At zero it says so once.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Label;
}

namespace minigames {

class BurnTimer : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Label> text{};
    int time = 60;
  };

  BurnTimer() = default;
  explicit BurnTimer(Settings s) : text(s.text), time(s.time) {}

  /// Shows the timer and counts down from what is left.
  void StartTimer();
  /// Hides it; the count stops and what was left is kept.
  void Hide();
  void AddTime(int amount);
  void UpdateTime();
  int remaining() const { return time; }

  engine::Event<> Burned;

 private:
  engine::Routine Countdown();

  engine::Ref<engine::Label> text;
  int time = 60;
  engine::RoutineHandle running{};
};

}  // namespace minigames
