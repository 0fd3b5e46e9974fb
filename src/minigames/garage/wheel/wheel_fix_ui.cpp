#include "minigames/garage/wheel/wheel_fix_ui.h"

#include "engine/core/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/fix_button_ui.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void WheelFixUI::Init(ItemAction onStickerClickAction, std::function<void()> onPliersClickAction) {
  if (auto* pliers = parts.pliersButton.get()) {
    pliers->OnClick.Add(*this, [this, onPliersClickAction] {
      if (onPliersClickAction) onPliersClickAction();
      if (auto* p = parts.pliersButton.get()) p->object().SetActive(false);
      HidePliers();
    });
  }
  FixUIBase::Init(std::move(onStickerClickAction));
}

void WheelFixUI::ShowPliers() {
  auto* hand = parts.handWithPliers.get();
  if (!hand) return;
  glm::vec2 at = hand->anchoredPosition();
  engine::tween::AnchorMove(*hand, {at.x - hand->sizeDelta().x, at.y}, settings.showTime).Owner(object()).OnComplete([this] {
    if (auto* p = parts.pliersButton.get()) p->SetEnabled(true);
  });
}

void WheelFixUI::HidePliers() {
  auto* hand = parts.handWithPliers.get();
  if (!hand) return;
  glm::vec2 at = hand->anchoredPosition();
  engine::tween::AnchorMove(*hand, {at.x + hand->sizeDelta().x, at.y}, settings.showTime).Owner(object());
}

void WheelFixUI::ShowHint(engine::Object& hole) {
  engine::Ref<engine::Object> target = hole;
  CallLater(*this, kHintDelay, [this, target] {
    auto* hint = parts.pointerHelper.get();
    if (!hint || settings.fixButtons.empty() || !settings.fixButtons.front() || !target) return;
    hint->SetHint(settings.fixButtons.front()->object(), minigames::Helper::HelperType::DragNDrop,
                  ScreenPointOf(target->transform().position()), "drag_wheel_sticker", true, false);
    for (auto& item : settings.fixButtons) {
      if (auto* b = item.get()) b->OnClick.Add(*this, [this] {
          if (auto* h = parts.pointerHelper.get()) h->Show(false);
        });
    }
  });
}

FixButtonUI* WheelFixUI::pliersButton() const { return parts.pliersButton.get(); }

}  // namespace garage
