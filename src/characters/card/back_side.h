#pragma once
// The back of the card is the friend's wardrobe: the friend dressed from the save, a tab for each
// garment group, and that group's garments. Every garment change redraws the friend.
#include <limits>
#include <vector>

#include "characters/dressing/dress_panel.h"
#include "characters/views/dressing_character.h"
#include "characters/views/skins_manager.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "foundation/catalogues/characters_repository.h"
#include "foundation/catalogues/clothers_repositoty.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace characters {

class BackSide : public engine::Component {
 public:
  /// One tab: its group, its toggle, its garment list and its picture.
  struct GroupEntry {
    foundation::ClothesGroup group = foundation::ClothesGroup::Hat;
    engine::Ref<engine::Toggle> toggle{};
    engine::Ref<DressPanel> panel{};
    engine::Ref<engine::Image> clothesGroupIcon{};
  };

  static constexpr float kTabsSlideSeconds = 0.5f;

  struct Settings {
    /// Shown when the friend has no dressing view.
    engine::Ref<engine::Image> character{};
    engine::Ref<engine::Label> charName{};
    /// The first entry is the first tab.
    std::vector<GroupEntry> category{};
    /// At most one for each friend.
    std::vector<engine::Ref<DressingCharacter>> charsForDressing{};
    /// The strip of tabs; it slides in from the right inside a clipping frame of its own.
    engine::Ref<engine::RectTransform> tabsTransform{};
  };

  BackSide() = default;
  explicit BackSide(Settings settings) : settings(std::move(settings)) {}

  void Construct(foundation::ClothersRepositoty& repository, foundation::SaveSystem& system,
                 foundation::CharactersRepository& charactersRepository, SkinsManager& skinsManager);

  void Initialized(foundation::CharactersName characterName);
  void UpdateDressedCharacter();
  void ShowClothPanel(const GroupEntry& entry);
  void InitCategoryIcons();
  /// Slides the tabs in.
  void OpenTabs();
  void ShowAllSkeletons(bool state);
  /// Takes off everything the friend wears (the reset button).
  void ResetClothes();

  /// The dressing view of the friend shown, or none.
  DressingCharacter* CurrentDressingCharacter() const { return currentCharacter.get(); }
  foundation::CharactersName cardName() const { return cardName_; }
  const GroupEntry& currentGroup() const { return _currentGroup; }
  const Settings& parts() const { return settings; }
  float tabsClosedPositionX() const { return tabsClosedPositionX_; }

 private:
  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void MeasureTabs();
  /// Behind the card's window while slid out, in front of it while it slides in.
  void PutTabs(bool inFront);
  const foundation::KidCloth* Wardrobe() const;

  Settings settings;
  foundation::CharactersName cardName_ = foundation::CharactersName::None;
  engine::Ref<foundation::ClothersRepositoty> _repository;
  engine::Ref<foundation::SaveSystem> _system;
  engine::Ref<foundation::CharactersRepository> _charactersRepository;
  engine::Ref<SkinsManager> _skinsManager;
  GroupEntry _currentGroup;
  engine::Ref<DressingCharacter> currentCharacter;
  float tabsClosedPositionX_ = std::numeric_limits<float>::max();
  engine::TweenId tabsSlide = 0;
};

}  // namespace characters
