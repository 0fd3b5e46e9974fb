/*
 * Keeps a label in step with the saved spin count, counting through the numbers between the old
 * value and the new. Scene start writes the current value and only then subscribes; later changes
 * each start a delayed tween, and _spins takes the new value when that tween completes. Construct
 * has to come before the scene start, which otherwise does nothing.
 */
#include "economy/counters/spins_counter.h"

#include <cmath>
#include <string>

#include "engine/core/tween.h"
#include "foundation/save/save_system.h"

namespace economy {

void SpinsCounter::Construct(foundation::SaveSystem& save) { saveSystem = save; }

void SpinsCounter::OnSceneStart() {
  if (!saveSystem || subscribed) return;
  _spins = saveSystem->userData.GetSpins();
  if (settings.spinsLabel) settings.spinsLabel->SetText(std::to_string(_spins));
  SubscribeOnChanged();
}

void SpinsCounter::SubscribeOnChanged() {
  // The value is told at once on subscribing; it equals the one shown, so nothing moves.
  listener = saveSystem->userData.freeSpinData.spinCount.Subscribe(*this, [this](const int& value) { SpinsChanged(value); });
  subscribed = true;
}

void SpinsCounter::OnDestroyed() {
  if (subscribed && saveSystem) saveSystem->userData.freeSpinData.spinCount.Unsubscribe(listener);
  subscribed = false;
}

void SpinsCounter::SpinsChanged(int value) {
  if (value == _spins) return;
  engine::Ref<engine::Label> label = settings.spinsLabel;
  // The callbacks run after this call has returned, so they hold Refs and go through IfAlive.
  engine::Ref<SpinsCounter> self(this);
  engine::tween::Value<float>(static_cast<float>(_spins), static_cast<float>(value), kCountSeconds,
                              [label](float v) {
                                label.IfAlive([v](engine::Label& l) {
                                  // Rounding gives whole numbers: between 3 and 5, a tween value
                                  // of 3.6 shows as 4.
                                  l.SetText(std::to_string(static_cast<long>(std::nearbyint(v))));
                                });
                              })
      .Delay(kDelay)
      .OnComplete([label, self, value] {
        self.IfAlive([value](SpinsCounter& c) { c._spins = value; });
        label.IfAlive([](engine::Label& l) { l.SetColor(engine::Color{1, 1, 1, 1}); });
      });
}

}  // namespace economy
