#pragma once
// The picture of a friend in the wardrobe: it turns a garment choice into a change of what the
// child sees, through the skins manager (a rig picture) or a sprite resolver (a sprite picture).
#include <string>

#include "characters/views/character_sprite_resolver.h"
#include "characters/views/skins_manager.h"
#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "foundation/names.h"

namespace characters {

class DressingCharacter : public engine::Component {
 public:
  DressingCharacter() = default;
  explicit DressingCharacter(foundation::CharactersName characterName) : characterName(characterName) {}

  foundation::CharactersName CharacterName() const { return characterName; }

  /// Shows a garment of the group; an empty name is no garment.
  virtual void UpdateSkin(foundation::ClothesGroup group, const std::string& skin);
  /// Redraws from the saved clothes.
  virtual void ReloadSkin();
  virtual void RemoveSkin(foundation::ClothesGroup group);
  virtual void RestoreDefaultSkin();
  void Show(bool state);

 protected:
  foundation::CharactersName characterName = foundation::CharactersName::None;
};

/// The wardrobe's picture drawn by a rig: choices go through the skins manager's cache, and the
/// picture always shows what the save says.
class SkeletalDressingCharacter : public DressingCharacter {
 public:
  SkeletalDressingCharacter() = default;
  SkeletalDressingCharacter(foundation::CharactersName characterName, engine::Ref<engine::Rig> skeletonGraphic)
      : DressingCharacter(characterName), skeletonGraphic(skeletonGraphic) {}

  void Construct(characters::SkinsManager& skinsManager) { _skinsManager = skinsManager; }
  engine::Rig* Skeleton() const { return skeletonGraphic.get(); }

  void UpdateSkin(foundation::ClothesGroup group, const std::string& skin) override;
  void ReloadSkin() override;
  void RemoveSkin(foundation::ClothesGroup group) override;
  void RestoreDefaultSkin() override;

 private:
  void OnCreated() override;

  engine::Ref<characters::SkinsManager> _skinsManager;
  engine::Ref<engine::Rig> skeletonGraphic;
};

/// The wardrobe's picture drawn by sprite labels, kept in the friend's customisation file.
class SpriteDressingCharacter : public DressingCharacter {
 public:
  SpriteDressingCharacter() = default;
  SpriteDressingCharacter(foundation::CharactersName characterName, engine::Ref<CharacterSpriteResolver> resolver)
      : DressingCharacter(characterName), characterSpriteResolver(resolver) {}

  /// The sprite category of a wardrobe group: "Hat", "Outfit" or "Other".
  static std::string Category(foundation::ClothesGroup group);

  void UpdateSkin(foundation::ClothesGroup group, const std::string& skin) override;
  void ReloadSkin() override;
  void RemoveSkin(foundation::ClothesGroup group) override;

 private:
  void OnCreated() override;

  engine::Ref<CharacterSpriteResolver> characterSpriteResolver;
};

}  // namespace characters
