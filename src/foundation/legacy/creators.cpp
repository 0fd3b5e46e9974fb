/*
 * Picks a car's start x at random from two settings, then derives direction and lane from its
 * sign.
 */
#include "foundation/legacy/creators.h"

#include "engine/core/time.h"

namespace foundation {

float Creators::ChoosePositionX() const {
  return engine::Rand().Chance(0.5f) ? settings.carPositionX1 : settings.carPositionX2;
}

void Creators::FindPosition() {
  carPositionX = ChoosePositionX();
  // An x of exactly 0 counts as left: direction 1 and carPositionY2.
  carDirection = carPositionX > 0 ? -1.0f : 1.0f;
  carPositionY = carDirection > 0 ? settings.carPositionY2 : settings.carPositionY1;
}

}  // namespace foundation
