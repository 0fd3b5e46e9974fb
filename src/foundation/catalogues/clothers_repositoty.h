#pragma once
// The wardrobes: every friend's hats, outfits and shoes with their pictures and prices.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/names.h"

namespace foundation {

struct ClothesInfo {
  /// The garment's id, as the player record saves it.
  std::string clothName{};
  /// Shown with its price while not owned.
  std::string noCloth{};
  /// Shown once owned or worn.
  std::string cloth{};
  /// 0 or less shows no price.
  int32_t cost = 0;
};

struct KidCloth {
  CharactersName kidName = CharactersName::None;
  /// The tab icon of each group, by the group's value; a group past the end keeps the tab's own.
  std::vector<std::string> categoryIcons{};
  std::vector<ClothesInfo> outfitInfos{};
  std::vector<ClothesInfo> shoesInfos{};
  std::vector<ClothesInfo> hatsInfos{};

  /// The garments of a group; null for a value that is no group.
  const std::vector<ClothesInfo>* GetInfos(ClothesGroup group) const;
};

class ClothersRepositoty {
 public:
  static constexpr const char* kFile = "data/catalogues/clothes.json";
  static ClothersRepositoty Load(std::string_view path = kFile);

  std::vector<KidCloth> kidCloths{};
};

}  // namespace foundation
