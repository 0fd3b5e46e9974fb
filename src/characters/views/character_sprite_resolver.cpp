#include "characters/views/character_sprite_resolver.h"

namespace characters {

void CharacterCustomizations::Set(const std::string&, const std::string&, const std::string&) {}
std::string CharacterCustomizations::GetLabel(const std::string&, const std::string&) const { return {}; }
const CustomizationInfo* CharacterCustomizations::GetCustomization(const std::string&) const { return nullptr; }
std::string CharacterCustomizations::ToJson() const { return "{}"; }
std::optional<CharacterCustomizations> CharacterCustomizations::FromJson(const std::string&) { return std::nullopt; }

void CharacterSpriteResolver::OnCreated() {}
void CharacterSpriteResolver::OnSceneStart() {}
void CharacterSpriteResolver::Tick() {}
void CharacterSpriteResolver::LoadCustomization(const std::string&) {}
void CharacterSpriteResolver::SaveCustomization() {}
void CharacterSpriteResolver::Set(const std::string&, const std::string&) {}
void CharacterSpriteResolver::SetAll(const std::string&) {}
void CharacterSpriteResolver::UpdateCategories(const std::vector<std::string>&, const std::string&) {}
void CharacterSpriteResolver::LoadAvatarFromJson(const std::string&, const std::string&, const std::string&, bool) {}
void CharacterSpriteResolver::Reload(bool) {}
engine::RoutineHandle CharacterSpriteResolver::RefreshAll(bool) { return {}; }
void CharacterSpriteResolver::Refresh(const std::string&, const std::string&, const std::string&) {}
std::string CharacterSpriteResolver::GetLabel(const std::string&) { return {}; }
std::optional<std::string> CharacterSpriteResolver::SubcategoryWithSameSpriteResolver(const std::string&) { return std::nullopt; }
void CharacterSpriteResolver::UpdateAvatar() {}
void CharacterSpriteResolver::UpdateAvatarVersion(const std::string&) {}
engine::Routine CharacterSpriteResolver::RefreshRoutine(bool) { co_return; }
void CharacterSpriteResolver::UpdateSprites(const std::vector<engine::Ref<SpriteResolver>>&, const std::string&) {}
std::string CharacterSpriteResolver::FileName() const { return settings.characterId + kFileSuffix; }
void CharacterSpriteResolver::BuildMap() {}

}  // namespace characters
