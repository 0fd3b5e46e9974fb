#pragma once
// What the toolkit's controls share. A control answers every touch at once: it squashes the moment
// it is pressed and springs back with a little overshoot when let go, and it plays a sound through
// whatever the game hooks up (no sound at all until then). It is greyed out, and takes no clicks,
// while it or a canvas group above it is not interactable.
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/tween.h"
#include "engine/input/selectable.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Who plays the controls' sounds, by name ("click"); the game sets it once.
void SetInterfaceSoundPlayer(std::function<void(std::string_view)> play);
void PlayInterfaceSound(std::string_view name);

/// How a press looks in motion: squashed to `squash` of the rest scale, then back with OutBack.
struct PressMotion {
  bool enabled = true;
  glm::vec2 squash{1.08f, 0.88f};
  float squashSeconds = 0.06f;
  float releaseSeconds = 0.25f;
};

class Control : public Selectable {
 public:
  /// Interactable, enabled, active, and let be by the canvas groups above it.
  bool IsInteractable() const override;
  /// The middle of its rectangle on the screen, on any kind of canvas.
  glm::vec2 NavigationPoint() const override;
  /// The object's rectangle (one is added if it has none).
  RectTransform& rect() const;
  /// Whether a finger is holding it down now.
  bool pressed() const { return holders > 0; }

 protected:
  Control() = default;
  /// The first finger down squashes it; the last one up lets it spring back.
  void Press(const PressMotion& motion);
  void Release(const PressMotion& motion);
  /// Called when whether it can be used changes (and once at the start).
  virtual void ShowUsable(bool /*usable*/) {}

 private:
  void LateTick() override;
  void OnDeactivated() override;
  std::function<void()> Settled();

  TweenId squashTween = 0;
  glm::vec3 restScale{1.0f};
  bool restKnown = false;
  int holders = 0;
  int shownUsable = -1;
};

}  // namespace engine
