/*
 * Runs the pay-day as a chain of callbacks between the door, the car and the coins. The door is
 * shown twice and both times reports to HandleGarageStartHide; the collectCoins flag tells the two
 * passes apart. Constructor must come before StartScene, which uses the door and the coin frame.
 */
#include "minigames/garage/collect_coins.h"

#include "minigames/framework/coin_frame.h"
#include "minigames/framework/coins_stack.h"
#include "minigames/garage/character_garage.h"
#include "minigames/garage/garage_car.h"
#include "minigames/garage/garage_door.h"

namespace garage {

void CollectCoins::Constructor(GarageDoor& door, minigames::CoinFrame& frame) {
  garageDoor = door;
  coinFrame = frame;
}

void CollectCoins::StartScene(GarageCar& car, CharacterGarage& view) {
  garageCar = car;
  characterGarage = view;
  coinFrame->Show();
  garageDoor->Show([this] { HandleGarageStartHide(); });
  car.SetPosition(settings.leftPosition->transform().position());
}

void CollectCoins::HandleGarageStartHide() {
  // First pass: nothing is paid yet, so the friend starts writing and the car waits for the door
  // to finish.
  if (!collectCoins) {
    characterGarage->SetWriteState();
    loadingListener = garageDoor->OnCompleteLoading.Add(*this, [this] { HandleGarageCompleteLoading(); });
    return;
  }
  garageDoor->OnCompleteLoading.Remove(loadingListener);
  garageCar->Hide();
  characterGarage->Hide();
  // The sparkles were the paid car's; they go with it behind the door.
  settings.particles->SetActive(false);
  CompleteCollectCoin();
}

void CollectCoins::HandleGarageCompleteLoading() {
  if (collectCoins) return;
  garageCar->MoveTo(settings.startPosition->transform().position(), [this] {
    // Set on the car's arrival, so the next showing of the door takes the closing branch.
    collectCoins = true;
    garageCar->PlayAnimation("happy", true);
    minigames::CoinsStack& stack = *settings.coinsStack;
    stack.object().SetActive(true);
    coinsListener = stack.CompleteMoving.Add(*this, [this] { CompleteMovingCoinsHandler(); });
    stack.StartMoveTo(minigames::CoinsStack::CoinsType::World, *coinFrame, kCoinWorth);
    settings.particles->SetActive(true);
  });
}

void CollectCoins::CompleteMovingCoinsHandler() {
  // Dropped after one flight, so the closing routine starts once for this payment.
  settings.coinsStack->CompleteMoving.Remove(coinsListener);
  StartRoutine(CloseAfterCoins());
}

engine::Routine CollectCoins::CloseAfterCoins() {
  co_await engine::Seconds{kWaitAfterCoins};
  garageDoor->Show([this] { HandleGarageStartHide(); });
}

}  // namespace garage
