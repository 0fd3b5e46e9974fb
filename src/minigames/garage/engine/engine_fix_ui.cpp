/*
 * Fills the side list and links its buttons to the station. EnableDetail turns on the button of a
 * missing part, InitButtons gives the part buttons a handler that adds their type to the pulled
 * picture, and ShowHint waits before pointing from the first button to a place on the engine.
 */
#include "minigames/garage/engine/engine_fix_ui.h"

#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/engine/engine_fix_button_ui.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void EngineFixUI::EnableDetail(EngineDetailType type) {
  for (auto& button : settings.fixButtons) {
    auto* b = dynamic_cast<EngineFixButtonUI*>(&*button);
    if (b && b->EngineDetailType() == type) {
      b->Enable();
      // One button is enough for a type, so the search ends at the first match; a type with no
      // button changes nothing.
      return;
    }
  }
}

void EngineFixUI::InitButtons(DetailAction onClickAction) {
  for (auto& button : settings.fixButtons) {
    FixButtonUI& b = *button;
    auto* part = dynamic_cast<EngineFixButtonUI*>(&b);
    if (!part) {
      ButtonClickHandler(b, {});
      continue;
    }
    EngineDetailType type = part->EngineDetailType();
    // The type is copied into the handler, so the button need not be asked again. With no action
    // given, the pull counts as taken.
    ButtonClickHandler(b, [onClickAction, type](engine::Image& image) { return onClickAction ? onClickAction(image, type) : true; });
  }
}

void EngineFixUI::Init(DetailAction onClickAction) {
  engine::CanvasGroup& group = *settings.canvasGroup;
  group.SetAlpha(1.0f);
  group.SetInteractable(true);
  group.SetBlocksRaycasts(true);
  InitButtons(std::move(onClickAction));
}

void EngineFixUI::ShowHint(engine::Object* place) {
  if (!place) return;
  engine::Ref<engine::Object> target = *place;
  // The list and the place are passed as parameters because a coroutine keeps its parameters in
  // its own frame. Captures would live in this temporary lambda, which is gone by the time the
  // wait ends.
  tween = StartRoutine([](EngineFixUI& self, engine::Ref<engine::Object> target) -> engine::Routine {
    co_await engine::Seconds{kHintDelay};
    // The place is the engine's, which may have gone while the hint waited.
    if (!target || self.settings.fixButtons.empty()) co_return;
    self.parts.pointerHelper->SetHint(self.settings.fixButtons.front()->object(), minigames::Helper::HelperType::DragNDrop,
                  ScreenPointOf(target->transform().position()), "drag_engine_detail", true, false);
    for (auto& item : self.settings.fixButtons) {
      item->OnClick.Add(self, [&self] { self.parts.pointerHelper->Show(false); });
    }
  }(*this, target));
}

// The waiting hint holds a plain reference to this list, so it must not outlive it.
void EngineFixUI::OnDestroyed() { StopRoutine(tween); }

}  // namespace garage
