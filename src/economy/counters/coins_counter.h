#pragma once
// A label that shows the child's coins: on every change it first shows the difference (green up,
// red down), then counts to the new sum and turns white again.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace foundation {
class SaveSystem;
class AudioService;
}  // namespace foundation

namespace economy {

class CoinsCounter : public engine::Component {
 public:
  static constexpr float kDelay = 0.75f;
  static constexpr float kCountSeconds = 0.5f;
  static constexpr const char* kSound = "coins_paying";

  struct Settings {
    engine::Ref<engine::Label> coinLabel{};
    /// Counting plays the scene's "coins_paying" when set.
    bool withSound = false;
  };
  CoinsCounter() = default;
  explicit CoinsCounter(Settings s) : settings(std::move(s)) {}

  void Construct(foundation::SaveSystem& saveSystem, foundation::AudioService& audioService);

  /// The value the label last counted to.
  int coins() const { return _coins; }

 private:
  void OnSceneStart() override;
  void OnDestroyed() override;
  void SubscribeOnChanged();
  void CoinsChanged(int value);

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<foundation::AudioService> audioService;
  int _coins = 0;
  engine::ListenerId listener = 0;
  bool subscribed = false;
};

}  // namespace economy
