#pragma once
// The game's one-second tick, which building countdowns and the ferris-wheel counter follow. It
// ticks once a second while the game runs, and on coming back from a pause once for every whole
// second spent away, so the countdowns catch up.
#include <optional>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace foundation {

class Timer : public engine::Component {
 public:
  /// A day of seconds: a longer absence still replays only this many, all in one frame.
  static constexpr int kMostCatchUpTicks = 86'400;

  engine::Event<> OnTimerTick;

  /// Starts ticking once a second, a second from now; runs until the timer is destroyed.
  void Counter();
  /// Pausing notes the local time; resuming raises one tick for every whole second since then.
  void AppPaused(bool paused);

 private:
  void OnSceneStart() override { Counter(); }
  void OnPause(bool paused) override { AppPaused(paused); }
  engine::Routine Repeat();

  /// The local time at which the last pause began; none until a pause.
  std::optional<engine::DateTime> lastTime;
  bool paused = false;
  engine::RoutineHandle counting;
};

}  // namespace foundation
