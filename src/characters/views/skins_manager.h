#pragma once
// Dresses the friends' rigs: every garment the child owns is a skin of the same name in the rig,
// and the garments a friend wears are put together into one skin that replaces the rig's. A small
// cache remembers the parts picked in the wardrobe; what is drawn always comes from the save.
#include <string>
#include <vector>

#include "characters/views/skin_container.h"
#include "engine/core/object.h"
#include "foundation/names.h"

namespace engine {
class Rig;
struct RigData;
struct GarmentData;
}  // namespace engine

#include "foundation/save/save_system.h"

namespace characters {

/// One garment of a rig: the attachments it lays over the friend's own parts.
using Skin = engine::GarmentData;

/// Garments put together, in the order they are laid on.
struct AssembledSkin {
  std::string name = "assembled skin";
  std::vector<std::string> parts{};
};

struct CachedSkin {
  CachedSkin(const Skin& skin, foundation::ClothesGroup group);
  CachedSkin(std::string name, foundation::ClothesGroup group);

  foundation::ClothesGroup group = foundation::ClothesGroup::Hat;
  /// None when only the name is known.
  const Skin* skeletalSkin = nullptr;
  std::string skeletalSkinName;
};

struct SkinInfo {
  foundation::CharactersName character = foundation::CharactersName::None;
  /// Every skin the friend's rig has.
  std::vector<std::string> skins{};
  std::vector<CachedSkin> savedSkinParts{};

  /// One cached part (by name) for every garment of the list.
  void SetCachedPartsData(const std::vector<foundation::Clothers>& clothes);
  void SetData(const engine::RigData& skeletonData);
};

class SkinsManager : public engine::Component {
 public:
  struct Settings {
    std::vector<SkinInfo> skinsInfo{};
    std::vector<SkinContainer> skinsContainer{};
  };

  SkinsManager() = default;
  explicit SkinsManager(Settings settings) : settings(std::move(settings)) {}

  void Construct(foundation::SaveSystem& saveSystem);

  /// Dresses a rig in what the friend wears in the save.
  void SetSkinsRuntimeFromClotherData(foundation::CharactersName character, engine::Rig* skeleton);
  /// Skins the rig has of these names, put together; unknown names are left out.
  void SetSkinsRuntime(engine::Rig* skeleton, const std::vector<std::string>& skinNames);
  void SetSkinsRuntime(engine::Rig* skeleton, const std::vector<const Skin*>& skins);
  void SetSkinRuntime(engine::Rig* skeleton, const std::string& skinName);
  void SetSkinRuntime(engine::Rig* skeleton, const Skin& skin);
  void InitSkin(engine::Rig& skeleton, const AssembledSkin& assembledSkin);
  /// The skin a rig starts with.
  void SetInitialSkin(engine::Rig& skeleton, const std::string& skinName);
  void SetInitialSkin(engine::Rig& skeleton, const Skin& skin);

  void SaveSkin(foundation::CharactersName character, const std::string& skinName, foundation::ClothesGroup group);
  void SaveSkin(foundation::CharactersName character, const Skin& skin, foundation::ClothesGroup group);
  void RemoveSkin(foundation::CharactersName character, foundation::ClothesGroup group);
  void RemoveSkin(foundation::CharactersName character);
  void RestoreDefaultSkin(foundation::CharactersName character);
  std::vector<CachedSkin> GetCurrentSkinParts(foundation::CharactersName character) const;
  void SetCachedSkinsFor(foundation::CharactersName character, engine::Rig* skeleton);
  void PreLoadCachedClothersFromClotherData();

  const std::vector<SkinInfo>& skinsInfo() const { return settings.skinsInfo; }
  const std::vector<SkinContainer>& skinsContainer() const { return settings.skinsContainer; }
  const SkinContainer* FindContainer(foundation::CharactersName character) const;

 private:
  void OnCreated() override;
  SkinInfo* FindInfo(foundation::CharactersName character);
  const SkinInfo* FindInfo(foundation::CharactersName character) const;

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
};

/// The run's skins manager with a container for every friend of the cast rig, on a surviving object.
SkinsManager& MakeSkinsManager(engine::Scene& persistent, engine::Object* parent = nullptr);

}  // namespace characters
