#pragma once
// A group over a subtree of the interface: fades it as one, greys out its controls, and decides
// whether it takes presses at all. A group that blocks but is not interactable still catches
// presses, so nothing behind it reacts while its buttons stay dead (a popup fading out).
#include "engine/core/object.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  struct Settings {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Takes no alpha or flags from groups above it.
    bool ignoreParentGroups = false;
  };

  CanvasGroup() = default;
  explicit CanvasGroup(Settings s) : config(s) {}

  float alpha() const { return config.alpha; }
  void SetAlpha(float a) { config.alpha = a; }
  bool interactable() const { return config.interactable; }
  void SetInteractable(bool on) { config.interactable = on; }
  bool blocksRaycasts() const { return config.blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { config.blocksRaycasts = on; }
  bool ignoreParentGroups() const { return config.ignoreParentGroups; }

  /// Whether the enabled groups on and above an object let its controls be used.
  static bool AllowsInteraction(const Object& o);
  /// Whether they let its graphics take presses.
  static bool AllowsRaycasts(const Object& o);

 private:
  Settings config;
};

}  // namespace engine
