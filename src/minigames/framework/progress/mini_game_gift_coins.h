#pragma once
// The coin pile in a game's end gift box: it flies into the game's own coin counter or, when the
// scene has none, pays through the end popup.
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "economy/gift/gift_box_animation_control.h"
#include "economy/gift/gift_coins_link.h"
#include "engine/core/handle.h"

namespace minigames {

class CoinFrame;
class CoinsStack;
class ResultView;

class MiniGameGiftCoins : public economy::GiftCoinsLink {
 public:
  struct Settings {
    engine::Ref<CoinsStack> coinsStack{};
    engine::Ref<CoinFrame> coinFrame{};
    engine::Ref<ResultView> resultView{};
  };

  MiniGameGiftCoins() = default;
  explicit MiniGameGiftCoins(Settings s) : settings(std::move(s)) {}

  bool HasCoinFrame() const override;
  bool HasResultView() const override;
  void StartMoveTo(int additionPerObject) override;
  engine::Event<>& CompleteMoving() override;
  void CollectMiniGameCoinsAndExitNoAnimation(int amount) override;

  void SetCoinFrame(CoinFrame* frame);
  void SetResultView(ResultView* view);

 private:
  void OnCreated() override;
  void OnActivated() override;

  Settings settings;
  engine::Event<> noStack;
  std::vector<std::pair<engine::Ref<engine::Object>, glm::vec3>> places;
};

/// Makes a built gift box's coin pile a game's: it flies into `coinFrame`, or pays through
/// `resultView` when the game has no counter. Either may be null.
MiniGameGiftCoins& AddMiniGameGiftCoins(economy::GiftBoxAnimationControl& box, CoinFrame* coinFrame,
                                        ResultView* resultView);

}  // namespace minigames
