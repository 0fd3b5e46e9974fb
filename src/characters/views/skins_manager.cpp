/*
 * Dresses rigs by handing them lists of garment names. The names come from three places: the
 * clothes marked as selected in the save, the per-character cache of picked parts, or the caller
 * directly. Changing the cache does not touch a rig; SetCachedSkinsFor has to be called to show
 * it. The methods that read the save do nothing until Construct has supplied the save system.
 */
#include "characters/views/skins_manager.h"

#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/save/save_system.h"

namespace characters {

using foundation::CharactersName;
using foundation::ClothesGroup;

CachedSkin::CachedSkin(const Skin& skin, ClothesGroup group) : group(group), skeletalSkin(&skin), skeletalSkinName(skin.id) {}
// Leaves the skin pointer null, so readers of a cached part should rely on the name, which both
// constructors fill.
CachedSkin::CachedSkin(std::string name, ClothesGroup group) : group(group), skeletalSkinName(std::move(name)) {}

// Appends to what is cached and does not replace a part of the same group, unlike SaveSkin.
void SkinInfo::SetCachedPartsData(const std::vector<foundation::Clothers>& clothes) {
  for (auto& c : clothes) savedSkinParts.emplace_back(c.name, c.group);
}

void SkinInfo::SetData(const engine::RigData& skeletonData) {
  skins.clear();
  for (auto& g : skeletonData.garments) skins.push_back(g.id);
}

void SkinsManager::Construct(foundation::SaveSystem& save) { saveSystem = save; }

void SkinsManager::OnCreated() {
  if (settings.skinsContainer.empty()) return;
  for (auto& info : settings.skinsInfo) {
    // A list of skins supplied through the settings is kept; only empty ones are filled from the
    // skeleton.
    if (!info.skins.empty()) continue;
    const SkinContainer* container = FindContainer(info.character);
    if (!container || !container->Skeleton()) continue;
    info.SetData(*container->Skeleton());
    engine::log::Debug("{} has {} skins", foundation::Name(info.character), info.skins.size());
  }
}

// Returns the first match, as a pointer into the settings vector, which must not grow while the
// pointer is in use.
const SkinContainer* SkinsManager::FindContainer(CharactersName character) const {
  for (auto& c : settings.skinsContainer) {
    if (c.character == character) return &c;
  }
  return nullptr;
}

SkinInfo* SkinsManager::FindInfo(CharactersName character) {
  for (auto& i : settings.skinsInfo) {
    if (i.character == character) return &i;
  }
  return nullptr;
}

const SkinInfo* SkinsManager::FindInfo(CharactersName character) const {
  for (auto& i : settings.skinsInfo) {
    if (i.character == character) return &i;
  }
  return nullptr;
}

void SkinsManager::SetSkinsRuntimeFromClotherData(CharactersName character, engine::Rig* skeleton) {
  if (!skeleton || !saveSystem) return;
  const foundation::CharacterData* data = saveSystem->userData.GetCharacter(character);
  if (!data || !FindContainer(character)) return;
  std::vector<std::string> worn;
  for (auto& c : data->clothers) {
    // Clothes in other states are skipped. If none is selected, an empty list still goes to the
    // rig, whereas the early returns above leave the rig as it was.
    if (c.state == foundation::ClothState::Selected) worn.push_back(c.name);
  }
  SetSkinsRuntime(skeleton, worn);
}

void SkinsManager::SetSkinsRuntime(engine::Rig* skeleton, const std::vector<std::string>& skinNames) {
  if (!skeleton) return;
  AssembledSkin assembled;
  if (const engine::RigData* data = skeleton->data()) {
    for (auto& name : skinNames) {
      // Names are checked against this rig's own data. If none is known, or the rig has no data,
      // the rig is given an empty list rather than being left alone.
      if (data->Garment(name)) assembled.parts.push_back(name);
    }
  }
  InitSkin(*skeleton, assembled);
}

// Unlike the overload by name, this skips only null entries and does not check that the rig has
// the garment.
void SkinsManager::SetSkinsRuntime(engine::Rig* skeleton, const std::vector<const Skin*>& skins) {
  if (!skeleton) return;
  AssembledSkin assembled;
  for (const Skin* s : skins) {
    if (s) assembled.parts.push_back(s->id);
  }
  InitSkin(*skeleton, assembled);
}

void SkinsManager::SetSkinRuntime(engine::Rig* skeleton, const std::string& skinName) {
  SetSkinsRuntime(skeleton, std::vector<std::string>{skinName});
}

void SkinsManager::SetSkinRuntime(engine::Rig* skeleton, const Skin& skin) { SetSkinRuntime(skeleton, skin.id); }

void SkinsManager::InitSkin(engine::Rig& skeleton, const AssembledSkin& assembledSkin) {
  // The rig shows the new garments at once, in the pose it already has.
  skeleton.SetGarments(assembledSkin.parts);
}

void SkinsManager::SetInitialSkin(engine::Rig& skeleton, const std::string& skinName) {
  // An empty name means no garments at all, not a garment with an empty name.
  skeleton.SetGarments(skinName.empty() ? std::vector<std::string>{} : std::vector<std::string>{skinName});
}

void SkinsManager::SetInitialSkin(engine::Rig& skeleton, const Skin& skin) { SetInitialSkin(skeleton, skin.id); }

void SkinsManager::SaveSkin(CharactersName character, const std::string& skinName, ClothesGroup group) {
  const SkinContainer* container = FindContainer(character);
  if (!container || !container->Skeleton()) return;
  // An unknown garment name changes nothing, so the part cached earlier for that group stays.
  if (const Skin* skin = container->Skeleton()->Garment(skinName)) SaveSkin(character, *skin, group);
}

// Keeps one part per group. The new part goes to the end, so the order follows the latest picks:
// hat, shirt, then another hat leaves shirt, new hat. The cache stores a pointer to the skin, so
// the skin must outlive the entry; garments found through a container do, as the container shares
// ownership of their data.
void SkinsManager::SaveSkin(CharactersName character, const Skin& skin, ClothesGroup group) {
  SkinInfo* info = FindInfo(character);
  if (!info) return;
  auto& parts = info->savedSkinParts;
  auto same = std::find_if(parts.begin(), parts.end(), [&](const CachedSkin& p) { return p.group == group; });
  if (same != parts.end()) parts.erase(same);
  parts.emplace_back(skin, group);
}

void SkinsManager::RemoveSkin(CharactersName character, ClothesGroup group) {
  SkinInfo* info = FindInfo(character);
  if (!info) return;
  auto& parts = info->savedSkinParts;
  auto same = std::find_if(parts.begin(), parts.end(), [&](const CachedSkin& p) { return p.group == group; });
  if (same != parts.end()) parts.erase(same);
}

void SkinsManager::RemoveSkin(CharactersName character) {
  if (SkinInfo* info = FindInfo(character)) info->savedSkinParts.clear();
}

// The default is an empty cache; the rig keeps its look until it is dressed again.
void SkinsManager::RestoreDefaultSkin(CharactersName character) { RemoveSkin(character); }

std::vector<CachedSkin> SkinsManager::GetCurrentSkinParts(CharactersName character) const {
  const SkinInfo* info = FindInfo(character);
  return info ? info->savedSkinParts : std::vector<CachedSkin>{};
}

void SkinsManager::SetCachedSkinsFor(CharactersName character, engine::Rig* skeleton) {
  const SkinInfo* info = FindInfo(character);
  if (!info || !FindContainer(character)) return;
  std::vector<std::string> names;
  // Goes by name because a part cached by name alone has no skin pointer.
  for (auto& p : info->savedSkinParts) names.push_back(p.skeletalSkinName);
  SetSkinsRuntime(skeleton, names);
}

void SkinsManager::PreLoadCachedClothersFromClotherData() {
  if (!saveSystem) return;
  for (auto& info : settings.skinsInfo) {
    const foundation::CharacterData* data = saveSystem->userData.GetCharacter(info.character);
    if (!data || data->clothers.empty() || !FindContainer(info.character)) continue;
    // Each listed piece is saved whatever its state, and SaveSkin keeps one per group, so the last
    // piece of a group in the list is the one that remains.
    for (auto& c : data->clothers) SaveSkin(info.character, c.name, c.group);
  }
}

SkinsManager& MakeSkinsManager(engine::Scene& persistent, engine::Object* parent) {
  SkinsManager::Settings settings;
  std::shared_ptr<const engine::RigData> cast;
  // Without an animation system the skeleton stays null: the containers still exist, but no skin
  // lists are filled and saving a skin by name does nothing.
  if (auto* animation = engine::AnimationSystem::Current()) cast = animation->library().Rig("cast");
  // None serves as the end mark, so it must stay after all real characters, and their values must
  // run from 0 without gaps. All containers share the one skeleton.
  for (int v = 0; v < static_cast<int>(CharactersName::None); ++v) {
    auto name = static_cast<CharactersName>(v);
    settings.skinsContainer.push_back(SkinContainer{.character = name, .skeletonWithSkins = cast});
    settings.skinsInfo.push_back(SkinInfo{.character = name});
  }
  return persistent.Create("SkinsManager", parent).Add<SkinsManager>(std::move(settings));
}

}  // namespace characters
