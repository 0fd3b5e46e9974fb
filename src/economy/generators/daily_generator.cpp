/*
 * Builds a set of at most eight prizes in stages, each filling only the places the earlier ones
 * left: characters, then consumables with apartment rewards spread among them. Ownership is tested
 * by address, so _existedItems has to point into the same prizesData. Each call takes one number
 * from the shared generator as a seed and shuffles with a local one.
 */
#include "economy/generators/daily_generator.h"

#include <algorithm>
#include <cstdint>

#include "economy/generators/random_keys.h"
#include "engine/core/time.h"

namespace economy {

using foundation::PrizeModel;
using foundation::ProductType;
using foundation::PurchaseType;

namespace {

/// Non-negative 31-bit sort keys.
auto KeysFrom(engine::Random& random) {
  // The lambda keeps a reference to random, which therefore has to outlive the shuffle.
  return [&random] { return static_cast<int32_t>(random.Next() >> 33); };
}

void OrderByAmounts(std::vector<const PrizeModel*>& fillers) {
  auto sameKindLarger = [](const PrizeModel* a, const PrizeModel* b) {
    return a->productType == b->productType && a->amount > b->amount;
  };
  if (fillers.size() >= 4) {
    for (size_t i = 1; i < fillers.size(); ++i) {
      const PrizeModel* moving = fillers[i];
      size_t at = i;
      // An item moves left until it meets a smaller one of its own kind, or the front. Coins 500,
      // spins 2, coins 250, spins 3 end as coins 250, spins 2, spins 3, coins 500.
      while (at > 0 && !(fillers[at - 1]->productType == moving->productType && fillers[at - 1]->amount < moving->amount)) {
        fillers[at] = fillers[at - 1];
        --at;
      }
      fillers[at] = moving;
    }
  } else if (fillers.size() >= 2) {
    auto pair = [&](size_t i, size_t j) {
      if (sameKindLarger(fillers[i], fillers[j])) std::swap(fillers[i], fillers[j]);
    };
    pair(0, 1);
    if (fillers.size() == 3) {
      pair(0, 2);
      pair(1, 2);
    }
  }
}

}  // namespace

DailyGenerator::DailyGenerator(const foundation::PrizesInfo& info, std::vector<const PrizeModel*> existedItems)
    : _info(info), _existedItems(std::move(existedItems)) {}

std::vector<const PrizeModel*> DailyGenerator::Generate() {
  engine::Random random(engine::Rand().Next());
  auto owned = [this](const PrizeModel& p) {
    return std::find(_existedItems.begin(), _existedItems.end(), &p) != _existedItems.end();
  };

  std::vector<const PrizeModel*> pool;
  for (const PrizeModel& p : _info.prizesData) {
    if (owned(p) || p.purchaseType != PurchaseType::Consumables) continue;
    if (p.productType == ProductType::Coins && p.amount <= 200) continue;
    pool.push_back(&p);
  }
  ShuffleByKeys(pool, KeysFrom(random));

  std::vector<const PrizeModel*> result;
  for (const PrizeModel& p : _info.prizesData)
    if (p.productType == ProductType::Character && !owned(p)) result.push_back(&p);
  // Past this test at most seven places are taken, so free is at least 1.
  if (result.size() > 7) {
    result.resize(8);
    return result;
  }
  int free = 8 - static_cast<int>(result.size());

  // The first prize of each kind in shuffled order goes ahead of the rest, so the cut below drops
  // repeats of a kind first.
  std::vector<const PrizeModel*> representatives, rest;
  for (const PrizeModel* p : pool) {
    bool taken = std::any_of(representatives.begin(), representatives.end(),
                             [p](const PrizeModel* r) { return r->productType == p->productType; });
    (taken ? rest : representatives).push_back(p);
  }

  std::vector<const PrizeModel*> apartment;
  // The limit is a public field; without the max, a negative one would become a huge size_t.
  size_t apartmentLimit = static_cast<size_t>(std::max(0, std::min(free, maxApartmentPrizesPerWeek)));
  for (const PrizeModel& p : _info.prizesData) {
    if (apartment.size() >= apartmentLimit) break;
    if (p.productType == ProductType::ApartementReward && !owned(p)) apartment.push_back(&p);
  }
  int b = static_cast<int>(apartment.size());

  std::vector<const PrizeModel*> fillers = representatives;
  fillers.insert(fillers.end(), rest.begin(), rest.end());
  if (static_cast<int>(fillers.size()) > free - b) fillers.resize(static_cast<size_t>(free - b));
  OrderByAmounts(fillers);

  if (b >= 1) {
    // With free 8 and b 3 the step is 3, and the prizes go to places 0, 3 and 6. Places count in
    // the list as already lengthened by earlier insertions.
    int step = free / b + 1;
    for (int k = 0; k < b; ++k) {
      // A place past the end of the list (too few fillers) puts the prize at the end.
      size_t at = std::min(static_cast<size_t>(k * step), fillers.size());
      fillers.insert(fillers.begin() + static_cast<std::ptrdiff_t>(at), apartment[static_cast<size_t>(k)]);
    }
  }

  result.insert(result.end(), fillers.begin(), fillers.end());
  if (result.size() > 8) result.resize(8);
  return result;
}

const PrizeModel* DailyGenerator::GenerateItem() {
  engine::Random random(engine::Rand().Next());
  // Holds the prizes of the non-consumable kind; _existedItems is not consulted here.
  std::vector<const PrizeModel*> owned;
  for (const PrizeModel& p : _info.prizesData)
    if (p.purchaseType == PurchaseType::NonConsumables) owned.push_back(&p);
  ShuffleByKeys(owned, KeysFrom(random));
  return owned.empty() ? nullptr : owned.front();
}

}  // namespace economy
