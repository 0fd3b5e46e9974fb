/*
 * Dresses a rig by writing the choice through the skins manager and then redrawing from the saved
 * clothes, so the rig is never set directly from the tapped garment.
 */
#include "characters/dressing/skeletal_dressing_character.h"

#include "engine/animation/rig.h"

namespace characters {

void SkeletalDressingCharacter::UpdateSkin(foundation::ClothesGroup group, const std::string& skin) {
  if (_skinsManager) {
    if (skin.empty()) {
      _skinsManager->RemoveSkin(CharacterName(), group);
    } else {
      _skinsManager->SaveSkin(CharacterName(), skin, group);
    }
  }
  // Has to follow the write above, because the redraw reads the clothes back.
  ReloadSkin();
}

void SkeletalDressingCharacter::ReloadSkin() {
  if (_skinsManager) _skinsManager->SetSkinsRuntimeFromClotherData(CharacterName(), Skeleton());
  Show(true);
}

void SkeletalDressingCharacter::RemoveSkin(foundation::ClothesGroup group) {
  // Does not redraw; the rig changes at the next ReloadSkin.
  if (_skinsManager) _skinsManager->RemoveSkin(CharacterName(), group);
}

void SkeletalDressingCharacter::RestoreDefaultSkin() {
  if (_skinsManager) _skinsManager->RestoreDefaultSkin(CharacterName());
}

}  // namespace characters
