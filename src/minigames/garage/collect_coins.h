#pragma once
// The pay-day after a repair: the mended car comes back, the friend notes it down, coins fly to
// the counter, and the door comes down before the next step.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace minigames {
class CoinFrame;
class CoinsStack;
}  // namespace minigames

namespace garage {

class CharacterGarage;
class GarageCar;
class GarageDoor;

class CollectCoins : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> particles{};
    engine::Ref<minigames::CoinsStack> coinsStack{};
    engine::Ref<engine::Object> leftPosition{};
    engine::Ref<engine::Object> startPosition{};
  };

  static constexpr int kCoinWorth = 10;
  static constexpr float kWaitAfterCoins = 1.0f;

  CollectCoins() = default;
  explicit CollectCoins(Settings s) : settings(std::move(s)) {}
  void Constructor(GarageDoor& garageDoor, minigames::CoinFrame& coinFrame);
  void Construct(GarageDoor& door, minigames::CoinFrame& frame) { Constructor(door, frame); }

  void StartScene(GarageCar& garageCar, CharacterGarage& characterGarage);

  /// The coins are in and the door is down.
  engine::Event<> CompleteCollectCoin;

 private:
  void HandleGarageStartHide();
  void HandleGarageCompleteLoading();
  void CompleteMovingCoinsHandler();
  engine::Routine CloseAfterCoins();

  Settings settings;
  engine::Ref<GarageCar> garageCar;
  engine::Ref<GarageDoor> garageDoor;
  engine::Ref<minigames::CoinFrame> coinFrame;
  engine::Ref<CharacterGarage> characterGarage;
  bool collectCoins = false;
  engine::ListenerId loadingListener = 0;
  engine::ListenerId coinsListener = 0;
};

}  // namespace garage
