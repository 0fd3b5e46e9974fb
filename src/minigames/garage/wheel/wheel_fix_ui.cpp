/*
 * Slides the hand with the pliers in and out of the side list and points the child at the first
 * sticker. Taking the pliers runs the caller's action and sends the hand away; the sticker buttons
 * are left to the base class's Init.
 */
#include "minigames/garage/wheel/wheel_fix_ui.h"

#include "engine/core/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/fix_button_ui.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void WheelFixUI::Init(ItemAction onStickerClickAction, std::function<void()> onPliersClickAction) {
  parts.pliersButton->OnClick.Add(*this, [this, onPliersClickAction] {
    if (onPliersClickAction) onPliersClickAction();
    parts.pliersButton->object().SetActive(false);
    HidePliers();
  });
  FixUIBase::Init(std::move(onStickerClickAction));
}

// Moves the hand left by its own width, and HidePliers moves it right by the same amount: at x 100
// with a width of 200 it goes to -100 and back. Both measure from the current position, so the
// calls must alternate and not overlap.
void WheelFixUI::ShowPliers() {
  engine::RectTransform& hand = *parts.handWithPliers;
  glm::vec2 at = hand.anchoredPosition();
  engine::tween::AnchorMove(hand, {at.x - hand.sizeDelta().x, at.y}, settings.showTime).Owner(object()).OnComplete([this] {
    // The button is switched on only once the hand has arrived.
    parts.pliersButton->SetEnabled(true);
  });
}

void WheelFixUI::HidePliers() {
  engine::RectTransform& hand = *parts.handWithPliers;
  glm::vec2 at = hand.anchoredPosition();
  engine::tween::AnchorMove(hand, {at.x + hand.sizeDelta().x, at.y}, settings.showTime).Owner(object());
}

void WheelFixUI::ShowHint(engine::Object& hole) {
  engine::Ref<engine::Object> target = hole;
  CallLater(*this, kHintDelay, [this, target] {
    // The hole may have gone with the wheel by the time the hint is due.
    if (settings.fixButtons.empty() || !target) return;
    parts.pointerHelper->SetHint(settings.fixButtons.front()->object(), minigames::Helper::HelperType::DragNDrop,
                  ScreenPointOf(target->transform().position()), "drag_wheel_sticker", true, false);
    // Taking any sticker, not just the one pointed at, dismisses the hint.
    for (auto& item : settings.fixButtons) item->OnClick.Add(*this, [this] { parts.pointerHelper->Show(false); });
  });
}

FixButtonUI* WheelFixUI::pliersButton() const { return parts.pliersButton.get(); }

}  // namespace garage
