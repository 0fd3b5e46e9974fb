/*
 * Turns a prize into saved progress by looking up a handler for its product kind. The table is
 * built once in the constructor, from the designer file or a given map, and CollectPrize then
 * applies, saves, announces and sounds the prize in that order. Construct has to come before the
 * first CollectPrize, which uses the save system without testing it.
 */
#include "economy/prizes/prize_service.h"

#include <charconv>

#include "engine/core/log.h"
#include "foundation/audio/audio_service.h"
#include "foundation/catalogues/prize_reading.h"
#include "foundation/config/json_reading.h"
#include "foundation/save/save_system.h"

namespace economy {

namespace {

using foundation::ProductType;

struct HandlerTable {
  std::map<ProductType, std::string> handlers;
};

void ReadRecord(const foundation::json_reading::Json& j, HandlerTable& t) {
  if (!j.contains("productHandlers")) return;
  const auto& table = j.at("productHandlers");
  if (!table.is_object()) throw foundation::json_reading::DataError("productHandlers is not an object");
  for (auto it = table.begin(); it != table.end(); ++it) {
    // The key is wrapped as a JSON value because ReadEnum reads from one.
    ProductType kind = foundation::json_reading::ReadEnum<ProductType>(foundation::json_reading::Json(it.key()));
    t.handlers[kind] = it.value().get<std::string>();
  }
}

}  // namespace

PrizeService::PrizeService()
    : PrizeService(foundation::json_reading::LoadData<HandlerTable>(kHandlersFile).handlers) {}

// A name without a handler is logged and left out; the other kinds still work, and CollectPrize
// refuses the missing one.
PrizeService::PrizeService(const std::map<foundation::ProductType, std::string>& handlers) {
  for (const auto& [kind, name] : handlers) {
    if (auto handler = MakePrizeHandler(name)) {
      productHandlers[kind] = std::move(handler);
    } else {
      engine::log::Error("{}: no handler called {} for {}", kTableName, name, foundation::Name(kind));
    }
  }
}

void PrizeService::Construct(foundation::SaveSystem& save, foundation::AudioService& audio) {
  saveSystem = save;
  audioService = audio;
}

void PrizeService::CollectPrize(const foundation::PrizeModel& prize, glm::vec3 from, bool isCanvas,
                                engine::Object* target, float delay, bool playSound) {
  engine::log::Info("({:.2f}, {:.2f}, {:.2f})", from.x, from.y, from.z);
  auto handler = productHandlers.find(prize.productType);
  // A kind without a handler ends here, with nothing saved or announced, even if its handler would
  // not have been run below.
  if (handler == productHandlers.end() || !handler->second) {
    engine::log::Error("{} doesn't contain key: {}", kTableName, foundation::Name(prize.productType));
    return;
  }
  // Kinds numbered below Energy skip their handler, since the caller has already counted them and
  // a second call would add them twice. The order of the ProductType values therefore matters.
  if (static_cast<int>(prize.productType) >= static_cast<int>(ProductType::Energy))
    handler->second->ReceivePrize(*saveSystem, prize.id, prize.amount);
  // Written before the event, so listeners run when the save has already been asked for.
  saveSystem->SaveUserData();
  OnPrizeRecieved(prize, from, isCanvas, target, delay);
  if (playSound && audioService) audioService->PlaySoundByName("prize", 0.0f);
}

// Cuts at each space and keeps the pieces that are whole numbers to their last character. "3 4a 7"
// gives 3 and 7 with one error logged; a double space or an empty id yields an empty piece, which
// is also logged and skipped.
std::vector<foundation::CharactersName> PrizeService::GetCharactersNameFromPrizeId(std::string_view prizeId) {
  std::vector<foundation::CharactersName> names;
  size_t start = 0;
  while (true) {
    size_t end = prizeId.find(' ', start);
    std::string_view piece = prizeId.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    int value = 0;
    auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size()) {
      std::string_view why = piece.empty() ? "the piece is empty"
                             : ec == std::errc::result_out_of_range ? "the number is too large"
                                                                    : "the piece is not a whole number";
      engine::log::Error("{} found inside {} parse to character name error \n{}", piece, prizeId, why);
    } else {
      names.push_back(static_cast<foundation::CharactersName>(value));
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return names;
}

}  // namespace economy
