#pragma once
// One engine part in the side list, pulled out sideways to take it.
#include "minigames/garage/engine/engine_detail.h"
#include "minigames/garage/fix_button_ui.h"

namespace garage {

class EngineFixButtonUI : public FixButtonUI {
 public:
  EngineFixButtonUI() = default;
  explicit EngineFixButtonUI(garage::EngineDetailType type) : engineDetailType(type) {}

  void Enable() { object().SetActive(true); }
  garage::EngineDetailType EngineDetailType() const { return engineDetailType; }

 private:
  garage::EngineDetailType engineDetailType = garage::EngineDetailType::Detail1;
};

}  // namespace garage
