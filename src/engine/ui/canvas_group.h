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
  explicit CanvasGroup(Settings s) : settings(s) {}

  float alpha() const { return settings.alpha; }
  void SetAlpha(float a) { settings.alpha = a; }
  bool interactable() const { return settings.interactable; }
  void SetInteractable(bool on) { settings.interactable = on; }
  bool blocksRaycasts() const { return settings.blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { settings.blocksRaycasts = on; }
  bool ignoreParentGroups() const { return settings.ignoreParentGroups; }

  /// Whether the enabled groups on and above an object let its controls be used.
  static bool AllowsInteraction(const Object& o);
  /// Whether they let its graphics take presses.
  static bool AllowsRaycasts(const Object& o);

 private:
  Settings settings;
};

}  // namespace engine
