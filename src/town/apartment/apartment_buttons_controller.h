#pragma once
// The apartment's own buttons: the way to the fortune wheel shows once the street has more than
// one building.
#include "engine/core/object.h"
#include "foundation/save/save_system.h"

namespace town {

class ApartmentButtonsController : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> wheelOfFortuneButton;
  };

  ApartmentButtonsController() = default;
  explicit ApartmentButtonsController(Settings settings) : settings(std::move(settings)) {}

  void Construct(foundation::SaveSystem& _saveSystem);

 private:
  void OnCreated() override;

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
};

}  // namespace town
