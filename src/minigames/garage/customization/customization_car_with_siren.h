#pragma once
// A car with a siren: a siren part colours both its lights.
#include "engine/core/handle.h"
#include "engine/render/color.h"
#include "town/traffic/customization_car_base.h"

namespace garage {

class CustomizationCarWithSiren : public town::CustomizationCarBase {
 public:
  struct Lights {
    engine::Ref<engine::SpriteRenderer> redLight{};
    engine::Ref<engine::SpriteRenderer> blueLight{};
  };

  CustomizationCarWithSiren(Settings settings, Lights lights)
      : town::CustomizationCarBase(std::move(settings)), lights(std::move(lights)) {}

  void CustomizePart(const foundation::CarCustomizationDetail& detail) override;
  /// Both lights go back to the red light's first colour, the blue one as well.
  void UnCustomize() override;
  void ChangeSirenColor(engine::Color color);
  engine::Color defaultColor() const { return defaultColor_; }

 private:
  void OnCreated() override;

  Lights lights;
  engine::Color defaultColor_ = engine::Color::White();
};

}  // namespace garage
