/*
 * Holds an on or off state, shows it through a checkmark and sprites, and lets a group keep its
 * toggles to one choice. Clicks and submits pass through Flip, which applies the group's rule, and
 * then SetIsOn, which turns the others off, changes the state, redraws and raises the event.
 * Toggles join their group when created and leave it when destroyed.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kCheckPopSeconds = 0.25f;
constexpr float kCheckPopFrom = 0.4f;

}  // namespace

// The group.

Toggle* ToggleGroup::active() const {
  for (auto& t : members) {
    if (Toggle* toggle = t.get(); toggle && toggle->isOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::Join(Toggle& t) {
  // Removing the toggle before adding it keeps it in the list once, however often it joins. Dead
  // references are swept out on the way.
  std::erase_if(members, [&](const Ref<Toggle>& m) { return !m || m.get() == &t; });
  members.emplace_back(t);
}

void ToggleGroup::Leave(Toggle& t) {
  std::erase_if(members, [&](const Ref<Toggle>& m) { return !m || m.get() == &t; });
}

void ToggleGroup::TurnOthersOff(const Toggle& keep) {
  // Works on a copy because SetIsOn raises events, and a listener that moves a toggle between
  // groups would change the list during the loop.
  std::vector<Ref<Toggle>> snapshot = members;
  for (auto& m : snapshot) {
    if (Toggle* t = m.get(); t && t != &keep && t->isOn()) t->SetIsOn(false);
  }
}

// The toggle.

void Toggle::OnCreated() {
  // Read before any pop shrinks the checkmark, since each pop returns to this scale.
  if (Graphic* check = config.checkmark.get()) checkRest = check->transform().localScale();
  if (ToggleGroup* g = config.group.get()) {
    // A second toggle that starts on in a group of one choice starts off.
    if (on && g->active() && !g->allowSwitchOff()) on = false;
    // Joins only after the test above, so that active() looks at the toggles already there.
    g->Join(*this);
  }
  Show(false);
}

void Toggle::OnDestroyed() {
  if (ToggleGroup* g = config.group.get()) g->Leave(*this);
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = config.group.get()) old->Leave(*this);
  config.group = g;
  if (g) {
    g->Join(*this);
    if (on) g->TurnOthersOff(*this);
  }
}

void Toggle::SetIsOn(bool value) {
  if (value == on) return;
  // While the others turn off, this toggle still reads as off to their listeners.
  if (value) {
    if (ToggleGroup* g = config.group.get()) g->TurnOthersOff(*this);
  }
  on = value;
  Show(true);
  OnValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  if (value == on) return;
  // Set before the loop. The calls below pass false and so never enter this branch, which ends the
  // recursion after one level.
  on = value;
  if (value) {
    if (ToggleGroup* g = config.group.get()) {
      for (auto& m : g->toggles()) {
        if (Toggle* t = m.get(); t && t != this) t->SetIsOnWithoutNotify(false);
      }
    }
  }
  Show(false);
}

// The group's rule binds only this path: SetIsOn(false) from code can still leave a group with
// none on.
void Toggle::Flip() {
  ToggleGroup* g = config.group.get();
  if (on && g && !g->allowSwitchOff()) return;  // the one choice stays chosen
  SetIsOn(!on);
}

void Toggle::Show(bool animate) {
  if (Graphic* check = config.checkmark.get()) {
    check->SetEnabled(on);
    // A checkmark on the toggle's own object is not popped, as that would scale the whole toggle.
    if (on && animate && &check->object() != &object()) {
      Transform& t = check->transform();
      // A pop still running would fight the new one over the same scale.
      tween::Cancel(popTween);
      t.SetLocalScale(checkRest * kCheckPopFrom);
      popTween = tween::ScaleTo(t, checkRest, kCheckPopSeconds).Ease(Ease::OutBack).Unscaled().Owner(check->object()).id();
    }
  }
  const std::string& sprite = on ? config.onSprite : config.offSprite;
  if (!sprite.empty()) {
    if (auto* image = Get<Image>()) image->SetSprite(sprite);
  }
}

void Toggle::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  Press(config.motion);
  PlayInterfaceSound(config.sound);
}

void Toggle::OnPointerUp(PointerEventData&) { Release(config.motion); }

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) Flip();
}

// Submitting involves no pointer press, so the sound that OnPointerDown makes for a tap is played
// here.
void Toggle::OnSubmit() {
  if (!IsInteractable()) return;
  PlayInterfaceSound(config.sound);
  Flip();
}

void Toggle::ShowUsable(bool usable) {
  if (!config.greyWhenDisabled) return;
  if (auto* image = Get<Image>()) image->SetGreyscale(!usable);
}

}  // namespace engine
