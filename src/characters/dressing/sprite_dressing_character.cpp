#include "characters/dressing/sprite_dressing_character.h"

#include "characters/dressing/dress.h"

namespace characters {

void SpriteDressingCharacter::UpdateSkin(foundation::ClothesGroup group, const std::string& skin) {
  // Taking a worn garment off clears the group, as RemoveSkin does, so the picture matches the save.
  if (skin.empty()) {
    RemoveSkin(group);
  } else {
    characterSpriteResolver.IfAlive([&](CharacterSpriteResolver& r) { r.Set(std::string(GroupName(group)), skin); });
  }
  Show(true);
}

void SpriteDressingCharacter::ReloadSkin() {
  Show(true);
  characterSpriteResolver.IfAlive([](CharacterSpriteResolver& r) { r.Reload(false); });
}

void SpriteDressingCharacter::RemoveSkin(foundation::ClothesGroup group) {
  characterSpriteResolver.IfAlive(
      [&](CharacterSpriteResolver& r) { r.Set(std::string(GroupName(group)), kNothingWorn); });
}

}  // namespace characters
