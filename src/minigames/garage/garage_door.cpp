/*
 * Slides the door between two heights and keeps the borders up, blocking input, while it moves.
 * openPosition is the height at which the door covers the workshop, and closePosition the one at
 * which it is out of the way. Show brings the door down and then calls Hide itself, so one Show is
 * a full trip down and up.
 */
#include "minigames/garage/garage_door.h"

#include "engine/core/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/garage/garage.h"

namespace garage {

void GarageDoor::OnCreated() {
  yStartPos = settings.closePosition->anchoredPosition().y;
  // The workshop opens behind a closed door.
  engine::RectTransform& door = *settings.door;
  door.SetAnchoredPosition({door.anchoredPosition().x, settings.openPosition->anchoredPosition().y});
  SetBorders(true);
}

void GarageDoor::Show(std::function<void()> callback) {
  Garage::PlaySound("ClosegGarage");
  MoveY(settings.openPosition->anchoredPosition().y, [this, callback = std::move(callback)] {
    // The rise is started before the callback, which therefore runs while the door still covers
    // the view.
    Hide(nullptr);
    if (callback) callback();
  });
}

void GarageDoor::Hide(std::function<void()> callback) {
  Garage::PlaySound("OpenGarage");
  MoveY(yStartPos, [this, callback = std::move(callback)] {
    // OnCompleteLoading is raised after each finished rise, including the one Show starts, and
    // before the borders are lifted.
    OnCompleteLoading();
    if (callback) callback();
    SetBorders(false);
  });
}

void GarageDoor::MoveY(float value, std::function<void()> callback) {
  SetBorders(true);
  engine::Ref<engine::RectTransform> door = settings.door;
  engine::tween::To(
      *this, [door] { return door->anchoredPosition().y; },
      [door](float y) { door->SetAnchoredPosition({door->anchoredPosition().x, y}); }, value, settings.timeMovement).Owner(object())
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      });
}

void GarageDoor::SetBorders(bool shown) {
  engine::CanvasGroup& borders = *settings.borders;
  borders.SetAlpha(shown ? 1.0f : 0.0f);
  borders.SetInteractable(shown);
  borders.SetBlocksRaycasts(shown);
}

}  // namespace garage
