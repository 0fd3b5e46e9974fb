/*
 * Reads the sticker book from JSON by nested ReadRecord overloads, from the book to its games to
 * their stickers, and lists prize records by address.
 */
#include "foundation/catalogues/sticker_book_repository.h"

#include "foundation/config/json_reading.h"

namespace foundation {

using json_reading::Field;
using json_reading::Json;

void ReadRecord(const Json& j, Sticker& s) {
  Field(j, "stickerId", s.stickerId);
  Field(j, "shadowSticker", s.shadowSticker);
  Field(j, "activeSticker", s.activeSticker);
  Field(j, "page", s.page);
}

void ReadRecord(const Json& j, StickerGame& g) {
  Field(j, "buildingName", g.buildingName);
  Field(j, "stickers", g.stickers);
  Field(j, "stickerPrizes", g.stickerPrizes);
}

void ReadRecord(const Json& j, StickerBookRepository& r) { Field(j, "stickerGames", r.stickerGames); }

StickerBookRepository StickerBookRepository::Load(std::string_view path) {
  return json_reading::LoadData<StickerBookRepository>(path);
}

// The pointers lead into stickerPrizes, so they hold only while this object lives and its vector
// is not resized or reassigned.
std::vector<const PrizeModel*> StickerBookPrizes::GetStickerPrizes() const {
  std::vector<const PrizeModel*> out;
  for (const PrizeModel& p : stickerPrizes) out.push_back(&p);
  return out;
}

}  // namespace foundation
