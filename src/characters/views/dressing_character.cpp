/*
 * Passes wardrobe choices on to whatever draws the friend. The rig version writes each choice to
 * the skins manager and then redraws from it, so storing comes before drawing. The sprite version
 * hands the choice to CharacterSpriteResolver, whose Set records, saves and draws in one call.
 */
#include "characters/views/dressing_character.h"

namespace characters {

using foundation::ClothesGroup;

// The base versions do nothing, so a picture that does not override one, as
// SpriteDressingCharacter does not for RestoreDefaultSkin, ignores that call.
void DressingCharacter::UpdateSkin(ClothesGroup, const std::string&) {}
void DressingCharacter::ReloadSkin() {}
void DressingCharacter::RemoveSkin(ClothesGroup) {}
void DressingCharacter::RestoreDefaultSkin() {}
void DressingCharacter::Show(bool state) { object().SetActive(state); }

void SkeletalDressingCharacter::OnCreated() {
  // A rig given to the constructor wins; the one on the same object is only the fallback.
  if (!skeletonGraphic) skeletonGraphic = Get<engine::Rig>();
}

void SkeletalDressingCharacter::UpdateSkin(ClothesGroup group, const std::string& skin) {
  if (_skinsManager) {
    if (skin.empty()) {
      _skinsManager->RemoveSkin(characterName, group);
    } else {
      _skinsManager->SaveSkin(characterName, skin, group);
    }
  }
  ReloadSkin();
}

void SkeletalDressingCharacter::ReloadSkin() {
  if (_skinsManager) _skinsManager->SetSkinsRuntimeFromClotherData(characterName, Skeleton());
  // The object is switched on even when no skins manager is set.
  object().SetActive(true);
}

// Changes only what the manager holds; the rig is redrawn by ReloadSkin, which UpdateSkin calls
// itself.
void SkeletalDressingCharacter::RemoveSkin(ClothesGroup group) {
  if (_skinsManager) _skinsManager->RemoveSkin(characterName, group);
}

void SkeletalDressingCharacter::RestoreDefaultSkin() {
  if (_skinsManager) _skinsManager->RestoreDefaultSkin(characterName);
}

// These names must match the group names from DressableGroups, since the resolver finds groups by
// exact text.
std::string SpriteDressingCharacter::Category(ClothesGroup group) {
  switch (group) {
    case ClothesGroup::Hat: return "Hat";
    case ClothesGroup::Outfit: return "Outfit";
    case ClothesGroup::Other: return "Other";
  }
  return {};
}

void SpriteDressingCharacter::OnCreated() {
  if (!characterSpriteResolver) characterSpriteResolver = Get<CharacterSpriteResolver>();
}

void SpriteDressingCharacter::UpdateSkin(ClothesGroup group, const std::string& skin) {
  // Taking the worn garment off (no name) leaves the group bare, as on the rig pictures.
  if (skin.empty()) {
    RemoveSkin(group);
    return;
  }
  if (auto* resolver = characterSpriteResolver.get()) resolver->Set(Category(group), skin);
  object().SetActive(true);
}

void SpriteDressingCharacter::ReloadSkin() {
  object().SetActive(true);
  if (auto* resolver = characterSpriteResolver.get()) resolver->Reload(false);
}

void SpriteDressingCharacter::RemoveSkin(ClothesGroup group) {
  // "0" is stored as an ordinary label, so the group keeps an entry in the file. A picture that
  // has no "0" shows its first label.
  if (auto* resolver = characterSpriteResolver.get()) resolver->Set(Category(group), "0");
}

}  // namespace characters
