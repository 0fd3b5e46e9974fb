#pragma once
// One slot of the choose-a-friend popup: the friend it offers, shown only when the child owns it.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/catalogues/characters_repository.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"
#include "town/hud/choosing_item_view.h"

namespace town {

class ChoosingItem : public engine::Component {
 public:
  struct Settings {
    engine::Ref<ChoosingItemView> view{};
  };

  ChoosingItem() = default;
  explicit ChoosingItem(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::SaveSystem& save, foundation::CharactersRepository& characters);

  /// The friend in the slot.
  foundation::CharactersName Name = foundation::CharactersName::None;
  /// The friend was picked and is now the playing friend.
  engine::Event<> OnLoadLevel;

  void Init(foundation::CharactersName name, foundation::BuildingName buildingName);
  ChoosingItemView* view() const { return settings.view.get(); }

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  void CharacterClicked();

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<foundation::CharactersRepository> charactersRepository;
};

}  // namespace town
