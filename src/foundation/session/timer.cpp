#include "foundation/session/timer.h"

#include <algorithm>
#include <cmath>

namespace foundation {

void Timer::Counter() {
  StopRoutine(counting);
  counting = StartRoutine(Repeat());
}

engine::Routine Timer::Repeat() {
  for (;;) {
    co_await engine::Seconds{1.0};
    // A paused game does not tick; the seconds away are replayed on resuming.
    if (!paused) OnTimerTick();
  }
}

void Timer::AppPaused(bool nowPaused) {
  paused = nowPaused;
  if (nowPaused) {
    lastTime = engine::Time::Now();
    return;
  }
  // A resume with no pause noted (as a start-up report can be) replays nothing, and a pause
  // time is replayed only once.
  if (!lastTime) return;
  double elapsed = engine::Time::Now().SecondsSince(*lastTime);
  lastTime.reset();
  if (!(elapsed >= 1.0)) return;
  int ticks = static_cast<int>(std::min(std::trunc(elapsed), static_cast<double>(kMostCatchUpTicks)));
  for (int i = 0; i < ticks; ++i) OnTimerTick();
}

}  // namespace foundation
