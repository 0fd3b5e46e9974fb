#pragma once
// A toggle: a switch that stays on or off (sound on or off, a tab, a choice of colour). Tapping it
// flips it; setting it in code raises its event just the same. Toggles in a group are choices of
// one: turning one on turns the one that was on off first, so listeners hear the old "off" before
// the new "on".
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  struct Settings {
    /// Whether tapping the toggle that is on may leave none on.
    bool allowSwitchOff = false;
  };

  ToggleGroup() = default;
  explicit ToggleGroup(Settings s) : config(s) {}

  bool allowSwitchOff() const { return config.allowSwitchOff; }
  void SetAllowSwitchOff(bool on) { config.allowSwitchOff = on; }
  /// The toggle that is on, or null.
  Toggle* active() const;
  const std::vector<Ref<Toggle>>& toggles() const { return members; }

 private:
  friend class Toggle;
  void Join(Toggle& t);
  void Leave(Toggle& t);
  void TurnOthersOff(const Toggle& on);

  Settings config;
  std::vector<Ref<Toggle>> members;
};

class Toggle : public Control, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler,
               public SubmitHandler {
 public:
  struct Settings {
    bool isOn = false;
    Ref<ToggleGroup> group{};
    /// Shown only while on (a tick, a glow); it pops in when the toggle turns on.
    Ref<Graphic> checkmark{};
    /// Sprites for the Image on the same object while on and off (a tab up and down); empty: kept.
    std::string onSprite{};
    std::string offSprite{};
    bool greyWhenDisabled = true;
    PressMotion motion{};
    std::string sound = "click";
  };

  Toggle() = default;
  explicit Toggle(Settings s) : config(std::move(s)) {}

  Event<bool> OnValueChanged;

  bool isOn() const { return on; }
  /// Raises OnValueChanged when the value changes; in a group, the old one turns off first.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  ToggleGroup* group() const { return config.group.get(); }
  void SetGroup(ToggleGroup* g);

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;
  void ShowUsable(bool usable) override;

  void Flip();
  void Show(bool animate);

  Settings config;
  bool on = config.isOn;
  glm::vec3 checkRest{1.0f};
  TweenId popTween = 0;
};

}  // namespace engine
