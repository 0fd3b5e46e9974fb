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
  if (auto* frame = coinFrame.get()) frame->Show();
  garageDoor->Show([this] { HandleGarageStartHide(); });
  if (auto* left = settings.leftPosition.get()) car.SetPosition(left->transform().position());
}

void CollectCoins::HandleGarageStartHide() {
  if (!collectCoins) {
    if (auto* view = characterGarage.get()) view->SetWriteState();
    loadingListener = garageDoor->OnCompleteLoading.Add(*this, [this] { HandleGarageCompleteLoading(); });
    return;
  }
  garageDoor->OnCompleteLoading.Remove(loadingListener);
  if (auto* car = garageCar.get()) car->Hide();
  if (auto* view = characterGarage.get()) view->Hide();
  // The sparkles were the paid car's; they go with it behind the door.
  if (auto* p = settings.particles.get()) p->SetActive(false);
  CompleteCollectCoin();
}

void CollectCoins::HandleGarageCompleteLoading() {
  GarageCar* car = garageCar.get();
  if (!car || collectCoins) return;
  glm::vec3 stop = settings.startPosition ? settings.startPosition->transform().position() : car->transform().position();
  car->MoveTo(stop, [this] {
    collectCoins = true;
    if (auto* arrived = garageCar.get()) arrived->PlayAnimation("happy", true);
    if (auto* stack = settings.coinsStack.get(); stack && coinFrame) {
      stack->object().SetActive(true);
      coinsListener = stack->CompleteMoving.Add(*this, [this] { CompleteMovingCoinsHandler(); });
      stack->StartMoveTo(minigames::CoinsStack::CoinsType::World, *coinFrame, kCoinWorth);
    }
    if (auto* p = settings.particles.get()) p->SetActive(true);
  });
}

void CollectCoins::CompleteMovingCoinsHandler() {
  if (auto* stack = settings.coinsStack.get()) stack->CompleteMoving.Remove(coinsListener);
  StartRoutine(CloseAfterCoins());
}

engine::Routine CollectCoins::CloseAfterCoins() {
  co_await engine::Seconds{kWaitAfterCoins};
  garageDoor->Show([this] { HandleGarageStartHide(); });
}

}  // namespace garage
