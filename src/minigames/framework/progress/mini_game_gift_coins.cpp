/*
 * Ties a gift box's coin pile to the current game's counter and result popup. AddMiniGameGiftCoins
 * gathers the pile's coins into a CoinsStack and adds this component beside it; StartMoveTo then
 * sends the stack towards the counter, while the no-animation path runs the popup's payout routine
 * instead. The counter, stack and popup may each be missing, so the methods test them before use.
 */
#include "minigames/framework/progress/mini_game_gift_coins.h"

#include "engine/core/log.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/coins_stack.h"
#include "minigames/framework/result_view.h"

namespace minigames {

// Every child's place is kept, whatever its name, although the stack built below takes only
// children whose names start with "Coin".
void MiniGameGiftCoins::OnCreated() {
  for (size_t i = 0; i < object().childCount(); ++i) {
    engine::Object& coin = object().child(i);
    places.push_back({coin, coin.transform().localPosition()});
  }
}

void MiniGameGiftCoins::OnActivated() {
  // A pile shown again is whole again: the coins of an earlier flight come back to their places.
  for (auto& [coin, place] : places) {
    // The handle goes empty if the coin was destroyed since its place was stored.
    if (!coin) continue;
    coin->transform().SetLocalPosition(place);
    coin->SetActive(true);
  }
}

// Both are needed, because StartMoveTo dereferences the stack and the counter after this one test.
bool MiniGameGiftCoins::HasCoinFrame() const { return settings.coinFrame.alive() && settings.coinsStack.alive(); }
bool MiniGameGiftCoins::HasResultView() const { return settings.resultView.alive(); }

void MiniGameGiftCoins::StartMoveTo(int additionPerObject) {
  if (!HasCoinFrame()) return;
  settings.coinsStack->StartMoveTo(CoinsStack::CoinsType::World, *settings.coinFrame, additionPerObject);
}

// Without a stack the caller still gets a real event to subscribe to, but nothing here raises
// noStack, so a listener must not count on being called.
engine::Event<>& MiniGameGiftCoins::CompleteMoving() {
  return settings.coinsStack ? settings.coinsStack->CompleteMoving : noStack;
}

void MiniGameGiftCoins::CollectMiniGameCoinsAndExitNoAnimation(int amount) {
  if (!settings.resultView) return;
  engine::Ref<ResultView> view = settings.resultView;
  StartRoutine(view->CollectMiniGameCoinsAndExitNoAnimation(amount));
}

void MiniGameGiftCoins::SetCoinFrame(CoinFrame* frame) { settings.coinFrame = frame; }
void MiniGameGiftCoins::SetResultView(ResultView* view) { settings.resultView = view; }

MiniGameGiftCoins& AddMiniGameGiftCoins(economy::GiftBoxAnimationControl& box, CoinFrame* coinFrame, ResultView* resultView) {
  engine::Object& pile = *box.coins();
  CoinsStack::Settings stack{.coinsType = CoinsStack::CoinsType::World};
  for (size_t i = 0; i < pile.childCount(); ++i) {
    engine::Object& coin = pile.child(i);
    if (coin.name().starts_with("Coin")) stack.coins.emplace_back(coin);
  }
  // The stack has to exist first, since the settings below hold a reference to it.
  auto& coins = pile.Add<CoinsStack>(std::move(stack));
  return pile.Add<MiniGameGiftCoins>(MiniGameGiftCoins::Settings{.coinsStack = coins, .coinFrame = coinFrame, .resultView = resultView});
}

}  // namespace minigames
