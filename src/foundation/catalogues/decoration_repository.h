#pragma once
// The town decorations. Nothing reads this catalogue: the decorations the game grants come from
// the prize catalogue.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace foundation::Models {
enum class DecorationType : int { Tree = 0, Light = 1, Traffic = 2, Animal = 3, Grocery = 4, Car = 5, Other = 6 };
std::string_view Name(DecorationType type);
}  // namespace foundation::Models

namespace foundation {

struct DecorInfo {
  std::string decorName{};
  Models::DecorationType type = Models::DecorationType::Other;
  std::string activeIcon{};
  std::string notActiveIcon{};
  int32_t price = 0;
};

class DecorationRepository {
 public:
  static constexpr const char* kFile = "data/catalogues/decorations.json";
  static DecorationRepository Load(std::string_view path = kFile);

  std::vector<DecorInfo>& DecorList() { return decorList; }
  void DecorList(std::vector<DecorInfo> list) { decorList = std::move(list); }

  std::vector<DecorInfo> decorList{};
};

}  // namespace foundation
