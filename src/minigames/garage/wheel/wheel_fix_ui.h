#pragma once
// The side list of the wheel close-up: a hand that offers the pliers, then the tyre stickers.
#include <functional>

#include "engine/core/handle.h"
#include "minigames/garage/fix_ui_base.h"

namespace minigames {
class Helper;
}

namespace garage {

class WheelFixUI : public FixUIBase {
 public:
  struct Parts {
    engine::Ref<engine::RectTransform> handWithPliers{};
    engine::Ref<FixButtonUI> pliersButton{};
    engine::Ref<minigames::Helper> pointerHelper{};
  };

  static constexpr float kHintDelay = 1.0f;

  WheelFixUI(Settings s, Parts parts) : FixUIBase(std::move(s)), parts(std::move(parts)) {}

  void Init(ItemAction onStickerClickAction, std::function<void()> onPliersClickAction);
  void ShowPliers();
  void HidePliers();
  void ShowHint(engine::Object& hole);

  FixButtonUI* pliersButton() const;

 private:
  using FixUIBase::Init;
  Parts parts;
};

}  // namespace garage
