#pragma once
// The street cars: each car the player record can list, with the template that builds it.
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

struct CarView {
  /// The car's key, as the player record lists owned cars ("zq_car_1").
  std::string name{};
  /// The street car's pictures: the town sheet's "<carTemplate>_body", "_wheel_back", "_wheel_front".
  std::string carTemplate{};
};

class CarRepository {
 public:
  static constexpr const char* kFile = "data/catalogues/cars.json";
  static CarRepository Load(std::string_view path = kFile);

  std::vector<CarView> carsList{};
};

}  // namespace foundation
