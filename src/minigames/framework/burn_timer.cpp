/*
 * Counts whole seconds down on a label with one routine at a time; starting again replaces the
 * running routine and goes on from the seconds left.
 */
#include "minigames/framework/burn_timer.h"

#include <string>

#include "engine/ui/label.h"

namespace minigames {

void BurnTimer::StartTimer() {
  object().SetActive(true);
  UpdateTime();
  if (running.running()) StopRoutine(running);
  running = StartRoutine(Countdown());
}

void BurnTimer::Hide() {
  if (running.running()) StopRoutine(running);
  object().SetActive(false);
}

void BurnTimer::AddTime(int amount) {
  time += amount;
  UpdateTime();
}

void BurnTimer::UpdateTime() {
  text->SetText(std::to_string(time));
}

engine::Routine BurnTimer::Countdown() {
  // The condition is read afresh after each second, so time added meanwhile lengthens the count.
  while (time > 0) {
    co_await engine::Seconds{1.0};
    --time;
    UpdateTime();
  }
  Burned();
}

}  // namespace minigames
