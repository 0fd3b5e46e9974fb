#pragma once
// A label that shows the child's wheel spins and counts to the new number on every change.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace foundation {
class SaveSystem;
}

namespace economy {

class SpinsCounter : public engine::Component {
 public:
  static constexpr float kDelay = 0.75f;
  static constexpr float kCountSeconds = 0.5f;

  struct Settings {
    engine::Ref<engine::Label> spinsLabel{};
  };
  SpinsCounter() = default;
  explicit SpinsCounter(Settings s) : settings(std::move(s)) {}

  void Construct(foundation::SaveSystem& saveSystem);

  int spins() const { return _spins; }

 private:
  void OnSceneStart() override;
  void OnDestroyed() override;
  void SubscribeOnChanged();
  void SpinsChanged(int value);

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  int _spins = 0;
  engine::ListenerId listener = 0;
  bool subscribed = false;
};

}  // namespace economy
