#pragma once
// A rig-drawn friend on the card, dressed through the skins manager: every redraw shows exactly
// what the save says the friend wears.
#include "characters/dressing/dressing_character.h"
#include "characters/views/skins_manager.h"
#include "engine/core/handle.h"
#include "engine/animation/rig.h"

namespace characters {

class SkeletalDressingCharacter : public DressingCharacter {
 public:
  struct Settings {
    foundation::CharactersName characterName = foundation::CharactersName::None;
    engine::Ref<engine::Rig> skeletonGraphic{};
  };

  explicit SkeletalDressingCharacter(Settings settings)
      : DressingCharacter({.characterName = settings.characterName}), skeletonGraphic(settings.skeletonGraphic) {}

  void Construct(SkinsManager& skinsManager) { _skinsManager = skinsManager; }

  /// None without a graphic.
  engine::Rig* Skeleton() const { return skeletonGraphic.get(); }

  void UpdateSkin(foundation::ClothesGroup group, const std::string& skin) override;
  void ReloadSkin() override;
  void RemoveSkin(foundation::ClothesGroup group) override;
  void RestoreDefaultSkin() override;

 private:
  engine::Ref<SkinsManager> _skinsManager;
  engine::Ref<engine::Rig> skeletonGraphic;
};

}  // namespace characters
