#pragma once
// The sticker book: the stickers of each building's game and their prizes. Nothing reads it yet.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/catalogues/prizes_info.h"
#include "foundation/names.h"

namespace foundation {

struct Sticker {
  std::string stickerId{};
  std::string shadowSticker{};
  std::string activeSticker{};
  int32_t page = 0;
};

struct StickerGame {
  BuildingName buildingName = BuildingName::UNDEFINED;
  std::vector<Sticker> stickers{};
  /// Prize ids.
  std::vector<std::string> stickerPrizes{};
};

class StickerBookRepository {
 public:
  static constexpr const char* kFile = "data/catalogues/sticker_book.json";
  static StickerBookRepository Load(std::string_view path = kFile);

  std::vector<StickerGame> stickerGames{};
};

/// Prizes of the sticker book; not bound.
class StickerBookPrizes {
 public:
  /// A new list of its own records.
  std::vector<const PrizeModel*> GetStickerPrizes() const;

  std::vector<PrizeModel> stickerPrizes{};
};

}  // namespace foundation
