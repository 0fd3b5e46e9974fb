/*
 * Switches the street between its usual look and the decoration view, and shows the button for it
 * just while a press would change something. A press reaches LetDecorations, which reads whether
 * the view is up from the lockedDecorations object itself, so no separate flag has to be kept in
 * step. Tick applies the answer of HasWork to the button's canvas group.
 */
#include "town/hud/decor_demonstrator.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace town {
namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown) {
  o.IfAlive([shown](engine::Object& x) { x.SetActive(shown); });
}

// Tests the children's own flags, not the holder's. A missing or empty holder counts as nothing
// shown.
bool AnyChildShown(const engine::Ref<engine::Object>& o) {
  const engine::Object* holder = o.get();
  if (!holder) return false;
  for (size_t i = 0; i < holder->childCount(); ++i) {
    if (holder->child(i).activeSelf()) return true;
  }
  return false;
}

}  // namespace

bool DecorDemonstrator::HasWork() const {
  // While the view is up the button has to stay, since the next press ends the view.
  if (settings.lockedDecorations && settings.lockedDecorations->activeSelf()) return true;
  return AnyChildShown(settings.carCreator) || AnyChildShown(settings.charCreator);
}

void DecorDemonstrator::Tick() {
  engine::Button* button = settings.showDecorations.get();
  if (!button) return;
  auto* group = button->object().Get<engine::CanvasGroup>();
  if (!group) return;
  bool shown = HasWork();
  // Alpha alone would leave an invisible button that still takes presses, so both input flags
  // follow it.
  group->SetAlpha(shown ? 1.0f : 0.0f);
  group->SetInteractable(shown);
  group->SetBlocksRaycasts(shown);
}

void DecorDemonstrator::LetDecorations() {
  if (settings.lockedDecorations && settings.lockedDecorations->activeInHierarchy()) {
    HideDecoration();
    return;
  }
  ShowDecoration();
  Show(settings.lockedDecorations, true);
}

void DecorDemonstrator::ShowDecoration() {
  Show(settings.carCreator, false);
  Show(settings.charCreator, false);
}

void DecorDemonstrator::HideDecoration() {
  Show(settings.carCreator, true);
  // Cars bought while the view was up would be placed here; nothing queues any in the town's flows.
  Show(settings.charCreator, true);
  Show(settings.lockedDecorations, false);
}

void DecorDemonstrator::OnSceneStart() { Listen(); }

void DecorDemonstrator::OnDeactivated() {
  settings.showDecorations.IfAlive([this](engine::Button& b) { b.OnClick.RemoveAll(*this); });
  listening = false;
}

void DecorDemonstrator::Listen() {
  // A second handler would run LetDecorations twice for one press, opening the view and closing it
  // again.
  if (listening) return;
  settings.showDecorations.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] { LetDecorations(); }); });
  listening = true;
}

}  // namespace town
