#pragma once
// A buy button kept from an early street where buildings were bought; it only notes the press.
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Button;
}

namespace foundation {

class PurchaseBuilding : public engine::Component {
 public:
  enum class BuildingType { Basketball = 0, Football = 1, Pizza = 2 };
  struct Settings {
    engine::Ref<engine::Button> buy{};
    BuildingType buildingType = BuildingType::Basketball;
    std::vector<int32_t> purchaseStage{};
    int32_t currentStage = 0;
  };

  PurchaseBuilding() = default;
  explicit PurchaseBuilding(Settings s) : settings(std::move(s)) {}

  void Show();
  void Buy();

 private:
  void OnSceneStart() override;

  Settings settings;
};

}  // namespace foundation
