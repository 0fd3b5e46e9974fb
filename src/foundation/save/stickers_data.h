#pragma once
// A building's sticker book: its pages, the stickers stuck on each and the prize a full page gives.
// No saved record holds it yet.
#include <string>
#include <vector>

#include "foundation/names.h"

namespace foundation {

struct StickerPage {
  explicit StickerPage(int pageNumber = 0) : pageNumber(pageNumber) {}

  int pageNumber = 0;
  std::vector<std::string> stickersList;
  std::string prizeId;
  PrizeState prizeState = PrizeState::NonReceived;

  template <class V>
  void Fields(V& v) {
    v("pageNumber", pageNumber);
    v("stickersList", stickersList);
    v("prizeId", prizeId);
    v("prizeState", prizeState);
  }
};

struct StickersData {
  BuildingName buildingName = BuildingName::UNDEFINED;
  std::vector<StickerPage> stickers;

  template <class V>
  void Fields(V& v) {
    v("buildingName", buildingName);
    v("stickers", stickers);
  }
};

}  // namespace foundation
