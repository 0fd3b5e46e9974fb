/*
 * Keeps the purse display in step with the saved coins and leads back to the apartment. InitCoins
 * shows the current sum and subscribes to changes; each change shows the coloured difference, then
 * a delayed tween counts to the new sum in white. The save system must be given through Construct
 * before the scene starts, or nothing is shown or subscribed.
 */
#include "characters/dressing/dressing_scene_controller.h"

#include <cmath>
#include <string>

#include "characters/dressing/coin_counter.h"
#include "engine/core/engine.h"
#include "foundation/names.h"

namespace characters {
namespace {

constexpr engine::Color kDrop{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kRise{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

void DressingSceneController::OnSceneStart() { InitCoins(); }

void DressingSceneController::InitCoins() {
  if (!saveSystem) return;
  coins_ = saveSystem->userData.GetCoins();
  settings.coinsCounter.IfAlive([this](CoinCounter& counter) { counter.SetCoins(std::to_string(coins_), false); });
  // A repeated InitCoins refreshes the number but does not subscribe twice.
  if (listening) return;
  listening = true;
  saveSystem->userData.coins.Subscribe(*this, [this](const int& value) { OnCoinsChanged(value); });
}

void DressingSceneController::OnCoinsChanged(int value) {
  if (value == coins_) return;
  const int from = coins_;
  // Going from 100 to 70 shows -30 in red, then after 0.75 s counts from 100 down to 70 within 0.5
  // s.
  const int difference = value - from;
  settings.coinsCounter.IfAlive([&](CoinCounter& counter) {
    counter.SetCoins(std::to_string(difference), difference < 0 ? kDrop : kRise);
  });
  engine::tween::Value<float>(static_cast<float>(from), static_cast<float>(value), kCountSeconds,
                              [this, value](float shown) {
                                // Halves go to the even neighbour, as the purse's own rounding does.
                                const long rounded = std::lrint(shown);
                                settings.coinsCounter.IfAlive(
                                    [&](CoinCounter& counter) { counter.SetCoins(std::to_string(rounded), false); });
                                // Takes the final sum from the first step of the count, not the
                                // number being shown.
                                coins_ = value;
                              })
      .Delay(kCountDelaySeconds)
      .Owner(object());
}

void DressingSceneController::BackButtonClicked() {
  // The card closing as the room is left asks again; the apartment is loaded once.
  if (leaving) return;
  leaving = true;
  engine::LoadScene(std::string(foundation::Name(foundation::BuildingName::ApartmentScene)));
}

}  // namespace characters
