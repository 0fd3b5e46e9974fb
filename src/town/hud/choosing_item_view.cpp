#include "town/hud/choosing_item_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/catalogues/characters_repository.h"
#include "foundation/services/analytics_logger.h"

namespace town {

void ChoosingItemView::Init(const foundation::CharactersData& info, bool isAvaible) {
  settings.avatarImg.IfAlive([&](engine::Image& avatar) { avatar.SetSprite(info.avatarInfo.clothsIcon); });
  AvaibleItemState(isAvaible);
}

void ChoosingItemView::AvaibleItemState(bool isAvaible) {
  settings.avatarBtn.IfAlive([isAvaible](engine::Button& b) { b.SetInteractable(isAvaible); });
  settings.avatarImg.IfAlive([isAvaible](engine::Image& i) { i.SetGreyscale(!isAvaible); });
  settings.frame.IfAlive([isAvaible](engine::Image& i) { i.SetGreyscale(!isAvaible); });
  settings.lockIcon.IfAlive([isAvaible](engine::Object& o) { o.SetActive(!isAvaible); });
  settings.buyBtn.IfAlive([](engine::Button& b) { b.object().SetActive(false); });
}

void ChoosingItemView::OnActivated() {
  settings.avatarBtn.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] {
      OnCharacterClick();
      foundation::AnalyticsLogger::LogEvent("choosing_popup", "button", "character");
    }); });
}

void ChoosingItemView::OnDeactivated() {
  settings.avatarBtn.IfAlive([](engine::Button& b) { b.OnClick.Clear(); });
}

}  // namespace town
