/*
 * Beats by an endless back-and-forth scale tween, with a flag that keeps a second one from
 * starting on top.
 */
#include "minigames/car_race/bonus/pulse.h"

#include "engine/core/tween.h"

namespace car_race {

void Pulse::Play() {
  if (playing_) return;
  playing_ = true;
  engine::tween::ScaleTo(transform(), kScale, kSeconds).Loops(-1, engine::Loop::PingPong).Owner(object());
}

void Pulse::Stop() {
  if (!playing_) return;
  playing_ = false;
  engine::tween::CancelAll(object());
  // The beat may be cut off half-way, so the size is put back here.
  transform().SetLocalScale(1.0f);
}

}  // namespace car_race
