#include "town/traffic/car_animation.h"

namespace town {

void CarAnimation::FlipXAnimation(bool) {}
void CarAnimation::Drive() { isDriving = true; }
void CarAnimation::Stop() { isDriving = false; }

}  // namespace town
