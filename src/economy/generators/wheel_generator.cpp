/*
 * Chooses prizes for a wheel, either as a shuffled set picked by id and kind or as one weighted
 * draw. Generate ignores weights and the save, while GenerateItem reads the owned parts anew on
 * each call, so a part gained since the last draw is left out. Catalogue and save are held by
 * reference and have to outlive the generator.
 */
#include "economy/generators/wheel_generator.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "economy/generators/random_keys.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/save/save_system.h"

namespace economy {

using foundation::PrizeModel;
using foundation::ProductType;

namespace {
constexpr std::array<std::string_view, 6> kCoinIds = {"coins_50", "coins_100", "coins_250",
                                                      "coins_500", "coins_750", "coins_1000"};

const PrizeModel* First(const std::vector<PrizeModel>& info, auto match) {
  for (const PrizeModel& p : info)
    if (match(p)) return &p;
  return nullptr;
}
}  // namespace

WheelGenerator::WheelGenerator(const foundation::PrizesInfo& info, const foundation::SaveSystem& saveSystem,
                               bool generateStreetReward)
    : _info(info.prizesData), _saveSystem(saveSystem), generateStreetReward(generateStreetReward) {}

std::vector<const PrizeModel*> WheelGenerator::Generate() {
  std::vector<const PrizeModel*> set;
  for (const PrizeModel& p : _info)
    if (std::find(kCoinIds.begin(), kCoinIds.end(), p.id) != kCoinIds.end()) set.push_back(&p);
  set.push_back(First(_info, [](const PrizeModel& p) { return p.id == "spin_2"; }));
  if (generateStreetReward)
    set.push_back(First(_info, [](const PrizeModel& p) { return p.productType == ProductType::BuildingReward; }));
  else
    set.push_back(First(_info, [](const PrizeModel& p) { return p.id == "spin_3"; }));
  // Without the shuffle the coin prizes would come first, in catalogue order, with the other two
  // behind them.
  ShuffleByKeys(set, [] { return engine::Rand().Value(); });
  return set;
}

const PrizeModel* WheelGenerator::GenerateItem() {
  std::vector<const PrizeModel*> candidates;
  for (const PrizeModel& p : _info)
    if (p.purchaseType == foundation::PurchaseType::Consumables) candidates.push_back(&p);
  const auto& ownedParts = _saveSystem.userData.customizationPartNames.items();
  for (const PrizeModel& p : _info) {
    if (p.productType != ProductType::CarCustomizationDetail) continue;
    // The save lists parts by id, so ownership is compared by id and not by record address.
    if (std::find(ownedParts.begin(), ownedParts.end(), p.id) == ownedParts.end()) candidates.push_back(&p);
  }
  std::vector<size_t> draws;
  // An index is entered once per unit of weight: weights 2, 0 and 1 give 0, 0, 2, so the first
  // candidate comes up two times in three.
  for (size_t i = 0; i < candidates.size(); ++i)
    for (int w = 0; w < candidates[i]->weight; ++w) draws.push_back(i);
  // Also reached when there are candidates but none has a weight above zero.
  if (draws.empty()) {
    engine::log::Error("The wheel has no prize with a weight to draw from");
    return nullptr;
  }
  return candidates[draws[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(draws.size())))]];
}

}  // namespace economy
