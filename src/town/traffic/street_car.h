#pragma once
// The street cars as the town builds them: a car of the catalogue, drawn by the street car rig,
// with its body for a collider, its horn, its ride for a friend and the garage parts of its model.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "foundation/catalogues/car_repository.h"
#include "foundation/names.h"

namespace town {

struct StreetCarLook {
  foundation::CarType carType = foundation::CarType::Car1;
  /// The garage's roof parts shrink by this on a street car.
  float roofPartScale = 0.36f;
};

/// What data/town/street_cars.json says of the car; a car it does not list is a `Car1`.
StreetCarLook LoadStreetCarLook(std::string_view carName, std::string_view path = "data/town/street_cars.json");

class CarCreator;

/// The street's traffic in one call: the creator of the child's cars and the dresser of their
/// garage parts, under a "Traffic" object of the scene.
CarCreator& AddTraffic(engine::Scene& s);

/// The street car of this catalogue entry, parked (inactive) under `parent`.
engine::Object& BuildStreetCar(engine::Scene& s, engine::Object& parent, const foundation::CarView& view);

}  // namespace town
