#include "town/hud/decor_demonstrator.h"

#include "engine/ui/button.h"

namespace town {
namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown) {
  o.IfAlive([shown](engine::Object& x) { x.SetActive(shown); });
}

}  // namespace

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
  if (listening) return;
  settings.showDecorations.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] { LetDecorations(); }); });
  listening = true;
}

}  // namespace town
