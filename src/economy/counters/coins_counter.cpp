/*
 * Keeps a coin label in step with userData.coins. Scene start shows the current sum and then
 * subscribes; each later change shows the difference, counts to the new sum and may play a sound.
 * _coins is the value that changes are measured against, so it has to be set before the
 * subscription.
 */
#include "economy/counters/coins_counter.h"

#include <cmath>
#include <string>

#include "engine/core/tween.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"

namespace economy {

namespace {
// Halves go to the even neighbour, as the counting always has.
std::string Rounded(float value) { return std::to_string(static_cast<long>(std::nearbyint(value))); }
}  // namespace

void CoinsCounter::Construct(foundation::SaveSystem& save, foundation::AudioService& audio) {
  saveSystem = save;
  // With sound off the service stays null, and CoinsChanged takes that as silence.
  if (settings.withSound) audioService = audio;
}

void CoinsCounter::OnSceneStart() {
  // A second start leaves here, so the counter never listens twice.
  if (!saveSystem || subscribed) return;
  _coins = saveSystem->userData.GetCoins();
  if (settings.coinLabel) settings.coinLabel->SetText(std::to_string(_coins));
  SubscribeOnChanged();
}

void CoinsCounter::SubscribeOnChanged() {
  // The value is told at once on subscribing; it equals the one shown, so nothing moves.
  listener = saveSystem->userData.coins.Subscribe(*this, [this](const int& value) { CoinsChanged(value); });
  subscribed = true;
}

void CoinsCounter::OnDestroyed() {
  if (subscribed && saveSystem) saveSystem->userData.coins.Unsubscribe(listener);
  subscribed = false;
}

void CoinsCounter::CoinsChanged(int value) {
  if (value == _coins) return;
  int d = value - _coins;
  engine::Ref<engine::Label> label = settings.coinLabel;
  if (label) {
    // A loss brings its own minus sign, so only a gain needs one added: 50 to 30 reads "-20", 30
    // to 50 reads "+20".
    label->SetText(d > 0 ? "+" + std::to_string(d) : std::to_string(d));
    label->SetColor(d < 0 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1});
  }
  engine::Ref<CoinsCounter> self(this);
  // The difference stands for 0.75 seconds, then the count runs for 0.5. Label and counter may
  // vanish in that time, so the callbacks hold Refs and go through IfAlive.
  engine::tween::Value<float>(static_cast<float>(_coins), static_cast<float>(value), kCountSeconds,
                              [label, self, value](float v) {
                                label.IfAlive([v](engine::Label& l) { l.SetText(Rounded(v)); });
                                self.IfAlive([value](CoinsCounter& c) { c._coins = value; });
                              })
      .Delay(kDelay)
      .OnComplete([label] { label.IfAlive([](engine::Label& l) { l.SetColor(engine::Color{1, 1, 1, 1}); }); });
  if (audioService) audioService->PlaySoundByName(kSound, 0.0f);
}

}  // namespace economy
