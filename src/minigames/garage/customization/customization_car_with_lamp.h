#pragma once
// A car with a roof lamp: a lamp part also tints the lamp's light.
#include "engine/render/color.h"
#include "town/traffic/customization_car_base.h"

namespace garage {

class CustomizationCarWithLamp : public town::CustomizationCarBase {
 public:
  using town::CustomizationCarBase::CustomizationCarBase;

  void CustomizePart(const foundation::CarCustomizationDetail& detail) override;
  void UnCustomize() override;
  void ChangeLampColor(engine::Color color);
  engine::Color defaultColor() const { return defaultColor_; }

 private:
  void OnCreated() override;
  const CustomizedPart* FirstLamp() const;

  engine::Color defaultColor_ = engine::Color::White();
};

}  // namespace garage
