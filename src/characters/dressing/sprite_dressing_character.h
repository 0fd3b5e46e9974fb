#pragma once
// A sprite-drawn friend on the card: each garment group is a category of its pictures, and the
// label it wears is kept in the friend's own customisation file.
#include "characters/dressing/dressing_character.h"
#include "characters/views/character_sprite_resolver.h"
#include "engine/core/handle.h"

namespace characters {

class SpriteDressingCharacter : public DressingCharacter {
 public:
  struct Settings {
    foundation::CharactersName characterName = foundation::CharactersName::None;
    engine::Ref<CharacterSpriteResolver> characterSpriteResolver{};
  };

  /// The label a group wears when nothing of it is worn.
  static constexpr const char* kNothingWorn = "0";

  explicit SpriteDressingCharacter(Settings settings)
      : DressingCharacter({.characterName = settings.characterName}),
        characterSpriteResolver(settings.characterSpriteResolver) {}

  void UpdateSkin(foundation::ClothesGroup group, const std::string& skin) override;
  void ReloadSkin() override;
  void RemoveSkin(foundation::ClothesGroup group) override;

 private:
  engine::Ref<CharacterSpriteResolver> characterSpriteResolver;
};

}  // namespace characters
