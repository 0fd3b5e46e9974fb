#pragma once
// The town's decoration view: traffic and friends step away so the child can see the street's
// decorations, and come back at the next press. On a street with no car or friend out the button
// would do nothing, so it is not shown there.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace town {

class DecorDemonstrator : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Button> showDecorations{};
    /// Up while the view shows the decorations still locked.
    engine::Ref<engine::Object> lockedDecorations{};
    /// The street traffic's object.
    engine::Ref<engine::Object> carCreator{};
    /// The object holding the street friends.
    engine::Ref<engine::Object> charCreator{};
  };

  DecorDemonstrator() = default;
  explicit DecorDemonstrator(Settings s) : settings(std::move(s)) {}

  void LetDecorations();
  void ShowDecoration();
  void HideDecoration();
  /// Whether a car or a friend is out on the street to be sent away, or the view is up.
  bool HasWork() const;
  const Settings& parts() const { return settings; }

 private:
  void OnSceneStart() override;
  void OnDeactivated() override;
  void Tick() override;

  void Listen();

  Settings settings;
  bool listening = false;
};

}  // namespace town
