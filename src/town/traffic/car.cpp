#include "town/traffic/car.h"

namespace town {

void Car::Init() {}
void Car::StartMove(float, float, std::function<void(Car&)>) {}
void Car::Stop() {}
void Car::Move() {}
void Car::CurrentState(CarState state) { currentState = state; }
void Car::CarStateChanged(CarState) {}
void Car::Flip(int) {}
void Car::Click() {}
void Car::PhysicsTick() {}

}  // namespace town
