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
    auto* b = dynamic_cast<EngineFixButtonUI*>(button.get());
    if (b && b->EngineDetailType() == type) {
      b->Enable();
      return;
    }
  }
}

void EngineFixUI::InitButtons(DetailAction onClickAction) {
  for (auto& button : settings.fixButtons) {
    FixButtonUI* b = button.get();
    if (!b) continue;
    auto* part = dynamic_cast<EngineFixButtonUI*>(b);
    if (!part) {
      ButtonClickHandler(*b, {});
      continue;
    }
    EngineDetailType type = part->EngineDetailType();
    ButtonClickHandler(*b, [onClickAction, type](engine::Image& image) { return onClickAction ? onClickAction(image, type) : true; });
  }
}

void EngineFixUI::Init(DetailAction onClickAction) {
  if (auto* group = settings.canvasGroup.get()) {
    group->SetAlpha(1.0f);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
  }
  InitButtons(std::move(onClickAction));
}

void EngineFixUI::ShowHint(engine::Object* place) {
  if (!place) return;
  engine::Ref<engine::Object> target = *place;
  tween = StartRoutine([](EngineFixUI& self, engine::Ref<engine::Object> target) -> engine::Routine {
    co_await engine::Seconds{kHintDelay};
    auto* hint = self.parts.pointerHelper.get();
    if (!hint || !target || self.settings.fixButtons.empty() || !self.settings.fixButtons.front()) co_return;
    hint->SetHint(self.settings.fixButtons.front()->object(), minigames::Helper::HelperType::DragNDrop,
                  ScreenPointOf(target->transform().position()), "drag_engine_detail", true, false);
    for (auto& item : self.settings.fixButtons) {
      if (auto* b = item.get()) b->OnClick.Add(self, [&self] {
          if (auto* h = self.parts.pointerHelper.get()) h->Show(false);
        });
    }
  }(*this, target));
}

void EngineFixUI::OnDestroyed() { StopRoutine(tween); }

}  // namespace garage
