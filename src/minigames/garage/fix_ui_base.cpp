/*
 * Wires the list items to a station's action and slides the panel and the coin counter by amounts
 * taken from their own sizes. Pulling an item out stops the list scrolling and offers its picture
 * to the station; a release lets the list scroll again. Both slides start from the current
 * position, so showing and hiding have to alternate, each after the last slide has ended.
 */
#include "minigames/garage/fix_ui_base.h"

#include "engine/core/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/garage/fix_button_ui.h"

namespace garage {

namespace {
// Interface units of the counter's width to one world unit of its move aside.
constexpr float kCounterShiftDivisor = 100.0f;
}  // namespace

void FixUIBase::Init(ItemAction onStickerClickAction) {
  InitButtons(std::move(onStickerClickAction));
  engine::CanvasGroup& group = *settings.canvasGroup;
  group.SetAlpha(1.0f);
  group.SetInteractable(true);
  group.SetBlocksRaycasts(true);
}

void FixUIBase::InitButtons(ItemAction onClickAction) {
  for (auto& button : settings.fixButtons) ButtonClickHandler(*button, onClickAction);
}

// The action is copied into the handler, while the picture is held by handle because the event may
// come after it has gone. With no action set, the item counts as taken.
void FixUIBase::ButtonClickHandler(FixButtonUI& button, ItemAction onClickAction) {
  engine::Ref<engine::Image> picture = button.Get<engine::Image>();
  button.OnItemOutOfBounds.Add(*this, [this, picture, onClickAction] {
    settings.scrollRect->SetEnabled(false);
    engine::Image* image = picture.get();
    if (!image) return;
    // An item the station turns away (a sticker is still flying into its hole) stays in the list.
    bool taken = onClickAction ? onClickAction(*image) : true;
    if (taken) image->SetEnabled(false);
  });
  // Runs on release whether or not the item was taken, so a refused item does not leave the list
  // locked.
  button.OnRelease.Add(*this, [this] {
    settings.scrollRect->SetEnabled(true);
  });
}

void FixUIBase::ShowPanel() {
  MoveCoinFrame(false);
  engine::RectTransform& rect = *settings.panelRect;
  engine::tween::AnchorMove(rect, rect.anchoredPosition() - rect.sizeDelta(), settings.showTime).Owner(object());
  // A press on an item makes the list's group non-interactive until EnableInteractable(true) is
  // called.
  for (auto& button : settings.fixButtons) button->OnClick.Add(*this, [this] { EnableInteractable(false); });
}

void FixUIBase::HidePanel() {
  MoveCoinFrame(true);
  engine::RectTransform& rect = *settings.panelRect;
  engine::tween::AnchorMove(rect, rect.anchoredPosition() + rect.sizeDelta(), settings.showTime).Owner(object()).OnComplete([this] {
    settings.coinFrame->object().SetActive(true);
  });
}

void FixUIBase::EnableInteractable(bool state) {
  settings.scrollRectCanvasGroup->SetInteractable(state);
}

void FixUIBase::MoveCoinFrame(bool reverse) {
  minigames::CoinFrame* frame = &*settings.coinFrame;
  glm::vec3 at = frame->transform().position();
  float width = 0.0f;
  if (auto* rect = frame->Get<engine::RectTransform>()) width = rect->sizeDelta().x;
  // A counter 250 wide moves 2.5 world units; one without a rectangle has width 0 and stays where
  // it is.
  float shift = width / kCounterShiftDivisor;
  engine::tween::MoveTo(frame->transform(), glm::vec3(reverse ? at.x + shift : at.x - shift, at.y, at.z), settings.showTime).Owner(object());
}

}  // namespace garage
