#pragma once
// The garments of one group on the card's wardrobe side. A tap buys a garment (after a yes, with
// coins), puts it on or takes it off; each change is saved at once and then redrawn on the friend.
#include <vector>

#include "characters/dressing/dress.h"
#include "characters/views/dressing_character.h"
#include "characters/views/skins_manager.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/catalogues/clothers_repositoty.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"
#include "engine/core/transform.h"
#include "foundation/ui/popups/basic_popup.h"
#include "foundation/ui/popups/no_money_pop_up.h"

namespace characters {

class DressPanel : public engine::Component {
 public:
  struct Settings {
    /// Holds the items.
    engine::Ref<engine::Object> _content{};
    engine::Ref<foundation::BasicPopup> _confirmationPopup{};
    engine::Ref<foundation::NoMoneyPopUp> _noMoneyPopUp{};
  };

  /// What the confirmation says before a garment is bought.
  static constexpr const char* kProceedPurchase = "Proceed Purchase?";

  DressPanel() = default;
  explicit DressPanel(Settings settings) : settings(std::move(settings)) {}

  void Construct(Dress::Factory& factory, foundation::SaveSystem& system, SkinsManager& skinsManager);

  /// Lists the group's garments of the friend's wardrobe; a friend the child does not own gets none.
  void Initialize(const foundation::KidCloth& clothItem, foundation::ClothesGroup group, foundation::CharactersName kidName,
                  engine::Ref<DressingCharacter> currentCharacter);
  void OnClicked(Dress& dress);
  void SetupSkin(Dress& dress, foundation::ClothesGroup group);
  /// Shows the worn item of the list as owned only; the save is left as it is.
  void RemovePreviouslySelected();

  /// Raised after every tap that may change the picture.
  engine::Event<> OnSkinChanged;

  /// The items made so far, shown or not.
  const std::vector<engine::Ref<Dress>>& items() const { return _cache; }
  foundation::ClothesGroup group() const { return _group; }

 private:
  void OnDestroyed() override;
  void Purchase(Dress& dress);
  const foundation::CharacterData* Character() const;

  Settings settings;
  std::vector<engine::Ref<Dress>> _cache;
  engine::Ref<Dress::Factory> _factory;
  engine::Ref<foundation::SaveSystem> _system;
  engine::Ref<SkinsManager> _skinsManager;
  foundation::CharactersName _kidName = foundation::CharactersName::None;
  foundation::ClothesGroup _group = foundation::ClothesGroup::Hat;
  foundation::KidCloth _clothItem;
  engine::Ref<DressingCharacter> _currentCharacter;
};

}  // namespace characters
