/*
 * Applies one prize to the saved progress. MakePrizeHandler turns a handler name into an object,
 * and its ReceivePrize passes the prize's id or amount on to the save system. The handlers keep no
 * state and write no file, so the caller saves afterwards.
 */
#include "economy/prizes/prize_handlers.h"

#include "economy/prizes/prize_service.h"
#include "foundation/save/save_system.h"

namespace economy {

void CoinPrize::ReceivePrize(foundation::SaveSystem& saveSystem, const std::string&, int amount) {
  saveSystem.KeepCoins(amount);
}

void SpinPrize::ReceivePrize(foundation::SaveSystem& saveSystem, const std::string&, int amount) {
  saveSystem.KeepSpins(amount);
}

// The amount is ignored: the id names one decoration, and the 0 makes it free.
void DecorationPrize::ReceivePrize(foundation::SaveSystem& saveSystem, const std::string& id, int) {
  saveSystem.BuyDecoration(id, 0);
}

void CustomizationDetailPrize::ReceivePrize(foundation::SaveSystem& saveSystem, const std::string& id, int) {
  saveSystem.ToBuyCustomizationPart(id, 0);
}

// An id of "2 5" opens character 2 and then 5; pieces that are not whole numbers are logged and
// skipped by the parser.
void CharacterPrize::ReceivePrize(foundation::SaveSystem& saveSystem, const std::string& id, int) {
  for (foundation::CharactersName character : PrizeService::GetCharactersNameFromPrizeId(id))
    saveSystem.OpenCharacter(character);
}

void ApartementPrize::ReceivePrize(foundation::SaveSystem& saveSystem, const std::string& id, int) {
  saveSystem.UnlockApartementPrize(id);
}

// Names are copied out first, so the loop over userData.characters has ended before the save
// system is asked to change anything.
void EnergyPrize::ReceivePrize(foundation::SaveSystem& saveSystem, const std::string&, int) {
  std::vector<foundation::CharactersName> owned;
  for (const foundation::CharacterData& c : saveSystem.userData.characters) owned.push_back(c.name);
  for (foundation::CharactersName name : owned)
    saveSystem.SetCharacterNeedValue(name, foundation::CharacterNeedType::Energy, 1.0f);
}

// The match is exact, including case. A new kind of handler needs its own line here, or the
// PrizeService constructor logs its name and leaves that product kind without a handler.
std::unique_ptr<IPrize> MakePrizeHandler(std::string_view name) {
  if (name == "CoinPrize") return std::make_unique<CoinPrize>();
  if (name == "SpinPrize") return std::make_unique<SpinPrize>();
  if (name == "DecorationPrize") return std::make_unique<DecorationPrize>();
  if (name == "CustomizationDetailPrize") return std::make_unique<CustomizationDetailPrize>();
  if (name == "CharacterPrize") return std::make_unique<CharacterPrize>();
  if (name == "ApartementPrize") return std::make_unique<ApartementPrize>();
  if (name == "EnergyPrize") return std::make_unique<EnergyPrize>();
  return nullptr;
}

}  // namespace economy
