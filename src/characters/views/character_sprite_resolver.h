#pragma once
// Keeps what a sprite-drawn friend wears: one label per group of garment pictures, kept in a small
// file per friend in the data folder, and redraws the friend from it. A mini-game can put the whole
// friend in one special set ("Firestation") for a while without touching what is kept.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Rig;
}

namespace characters {

class SpriteResolver;

struct CategoryGroupInfo {
  enum class CategoryGroupType : int { Sprites = 0, Colors = 1 };

  std::string name{};
  CategoryGroupType type = CategoryGroupType::Sprites;
  /// Makes a label from an index: prefix + "_" + (index + 1).
  std::string prefix{};
  int categoryLabelStartIndex = 0;
  /// The pictures of the group, each with its resolver.
  std::vector<engine::Ref<SpriteResolver>> categories{};
};

struct CustomizationInfo {
  std::string category{};
  std::string itemLabel{};
  int itemLabelIndex = -1;
};

/// What the customisation file holds.
struct CharacterCustomizations {
  int version = 0;
  std::vector<CustomizationInfo> customizationArray{};

  /// Sets one group's label; a conflicting group (one that drives the same picture) loses its entry.
  void Set(const std::string& category, const std::string& label, const std::string& conflictingCategory);
  std::string GetLabel(const std::string& category, const std::string& labelPrefix) const;
  const CustomizationInfo* GetCustomization(const std::string& category) const;

  std::string ToJson() const;
  /// None when the text is no customisation.
  static std::optional<CharacterCustomizations> FromJson(const std::string& json);
};

class CharacterSpriteResolver : public engine::Component {
 public:
  static constexpr const char* kFileSuffix = "_customizations";
  static constexpr const char* kMaleResource = "avatar_male";
  static constexpr const char* kFemaleResource = "avatar_female";

  struct Settings {
    /// A designer's switch: while on, `choose_set` is worn by every group whenever it changes.
    bool inspector_ctrl = false;
    std::string choose_set = "0";
    /// Names the customisation file.
    std::string characterId{};
    std::vector<CategoryGroupInfo> categoryGroupsInfo{};
  };

  CharacterSpriteResolver() = default;
  explicit CharacterSpriteResolver(Settings settings) : settings(std::move(settings)) {}

  /// The file, else the built-in look for "f" or any other gender, else nothing worn.
  void LoadCustomization(const std::string& gender);
  void SaveCustomization();
  /// Wears a label in one group and keeps it.
  void Set(const std::string& category, const std::string& label);
  /// Every group in one label for this scene only: drawn at once, the kept look and its file untouched.
  void SetAll(const std::string& label);
  /// Pictures whose category is listed take the label, for this scene only.
  void UpdateCategories(const std::vector<std::string>& categories, const std::string& label);
  void LoadAvatarFromJson(const std::string& json, const std::string& id, const std::string& gender, bool refresh);
  void Reload(bool animate);
  engine::RoutineHandle RefreshAll(bool animate);
  void Refresh(const std::string& category, const std::string& subCategory, const std::string& label);
  std::string GetLabel(const std::string& category);
  std::optional<std::string> SubcategoryWithSameSpriteResolver(const std::string& subCategory);
  int GetAvatarVersion() const { return customzationInfo_.version; }
  void UpdateAvatar();
  void UpdateAvatarVersion(const std::string& version);

  const CharacterCustomizations& Customizations() const { return customzationInfo_; }
  const std::string& characterId() const { return settings.characterId; }
  bool avatarChanged() const { return avatarChanged_; }

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void Tick() override;
  void BuildMap();
  void RedrawAll();
  engine::Routine RefreshRoutine();
  void UpdateSprites(const std::vector<engine::Ref<SpriteResolver>>& renderers, const std::string& label);
  void SetWithConflict(const std::string& category, const std::string& label);
  std::string FileName() const;

  Settings settings;
  std::optional<std::string> cur_set;
  CharacterCustomizations customzationInfo_;
  bool hasCustomization = false;
  std::string customizationPath_;
  std::string persistentDataPath_;
  std::map<std::string, CategoryGroupInfo> categoryGroupsMap_;
  /// The group names in the order the designer listed them.
  std::vector<std::string> groupOrder;
  bool mapBuilt = false;
  bool avatarChanged_ = false;
};

/// Resolvers on the garment slots of a cast rig, grouped as the wardrobe groups them: "Hat",
/// "Outfit" and "Other" (the shoes).
std::vector<CategoryGroupInfo> DressableGroups(engine::Rig& rig);

}  // namespace characters
