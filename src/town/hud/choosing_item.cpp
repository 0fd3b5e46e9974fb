#include "town/hud/choosing_item.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/catalogues/characters_repository.h"
#include "foundation/save/save_system.h"
#include "town/hud/choosing_item_view.h"

namespace town {

void ChoosingItem::Construct(foundation::SaveSystem& save, foundation::CharactersRepository& characters) {
  saveSystem = save;
  charactersRepository = characters;
}

void ChoosingItem::Init(foundation::CharactersName name, foundation::BuildingName /*buildingName*/) {
  Name = name;
  bool available = saveSystem && saveSystem->userData.GetCharacter(name) != nullptr;
  ChoosingItemView* shown = settings.view.get();
  const foundation::CharactersData* info = charactersRepository ? charactersRepository->GetInfo(name) : nullptr;
  if (shown && info) shown->Init(*info, available);
  if (shown) {
    if (engine::Image* avatar = shown->parts().avatarImg.get()) {
      if (auto* element = Get<engine::LayoutElement>()) {
        engine::LayoutElement::Settings s = element->settings();
        s.preferredWidth = avatar->NativeSize().x;
        element->Set(s);
      }
    }
  }
  if (auto* group = Get<engine::CanvasGroup>()) {
    group->SetInteractable(true);
    group->SetAlpha(1.0f);
  }
  object().SetActive(available);
}

void ChoosingItem::OnActivated() {
  settings.view.IfAlive([this](ChoosingItemView& v) { v.OnCharacterClick.Add(*this, &ChoosingItem::CharacterClicked); });
}

void ChoosingItem::OnDeactivated() {
  settings.view.IfAlive([this](ChoosingItemView& v) { v.OnCharacterClick.Remove(*this, &ChoosingItem::CharacterClicked); });
}

void ChoosingItem::CharacterClicked() {
  if (saveSystem) saveSystem->SaveGameCharacter(Name);
  OnLoadLevel();
}

}  // namespace town
