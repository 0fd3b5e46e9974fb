/*
 * Draws prizes with chances in proportion to their weights, Generate by repeating the draw that
 * GenerateItem makes once. The results point into the catalogue given to the constructor, which
 * has to outlive them.
 */
#include "economy/generators/sticker_generator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace economy {

namespace {
const foundation::PrizeModel* Draw(const std::vector<foundation::PrizeModel>& info) {
  std::vector<size_t> draws;
  // Weights 1, 0 and 3 give the entries 0, 2, 2, 2, so the third prize has three chances in four.
  for (size_t i = 0; i < info.size(); ++i)
    for (int w = 0; w < info[i].weight; ++w) draws.push_back(i);
  if (draws.empty()) return nullptr;
  return &info[draws[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(draws.size())))]];
}
}  // namespace

StickerGenerator::StickerGenerator(const foundation::PrizesInfo& info) : _info(info.prizesData) {}

std::vector<const foundation::PrizeModel*> StickerGenerator::Generate() {
  std::vector<const foundation::PrizeModel*> picks;
  for (int i = 0; i < kDraws; ++i) {
    const foundation::PrizeModel* p = Draw(_info);
    if (!p) {
      engine::log::Error("The sticker draw has no prize with a weight");
      return {};
    }
    engine::log::Info("Index {}", p->id);
    picks.push_back(p);
  }
  return picks;
}

const foundation::PrizeModel* StickerGenerator::GenerateItem() { return Draw(_info); }

}  // namespace economy
