/*
 * Runs the glass change as a chain of events: the broken glass is unlocked and binned, the strip
 * of panes replaces the bin, and the window's Changed ends the work. StartChanging keeps the
 * references and wires the listeners that the later stages depend on. The flags started, binned
 * and complete let their stages run only once. Construct has to come before StartChanging, since
 * the panel and the helper are used without a check.
 */
#include "minigames/garage/body/glass_changer.h"

#include <memory>

#include "engine/render/sprite_renderer.h"
#include "foundation/names.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/interaction/interactable_element.h"
#include "minigames/garage/body/car_window.h"
#include "minigames/garage/station_sounds.h"
#include "minigames/garage/trash_bin.h"

namespace garage {

namespace {
engine::Routine After(double seconds, std::function<void()> fn) {
  co_await engine::RealSeconds{seconds};
  fn();
}
}  // namespace

void GlassChanger::Construct(Panel& p, minigames::Helper& helper) {
  panel = p;
  pointerHelper = helper;
}

void GlassChanger::StartChanging(TrashBin& bin, CarWindow& carWindow) {
  if (started) return;
  started = true;
  trashBin = bin;
  bin.Show();
  window = carWindow;
  brokenGlass = carWindow.BrokenGlass();
  glass = carWindow.Glass();
  minigames::InteractableElement& broken = *brokenGlass;
  broken.SetTarget(&bin.object());
  broken.SetActiveMove(true);
  broken.SetInteractable(true);
  auto opened = [this] {
    trashBin->Open();
    HideHelper();
  };
  broken.Drop.Add(*this, opened);
  broken.BeginDrag.Add(*this, opened);
  broken.ItemDroppedToTarget.Add(*this, [this] { HandleGlassInBin(); });
  carWindow.Changed.Add(*this, [this] { HandleChanged(); });
  ShowHelper(kFirstHintDelay);
}

void GlassChanger::HandleGlassInBin() {
  if (binned) return;
  binned = true;
  HideHelper();
  trashBin->Close();
  // Switched off rather than destroyed, so brokenGlass may still resolve; binned is what tells a
  // late hint to stay away.
  brokenGlass->object().SetActive(false);
  window->SetActive(true);
  StartRoutine(TrashBinHide());
}

engine::Routine GlassChanger::TrashBinHide() {
  co_await engine::Seconds{kBinStaysSeconds};
  trashBin->Hide();
  Panel& strip = *panel;
  // The id is known only after Add returns, so the lambda holds a shared slot that is filled
  // afterwards. Adding comes before Show so that this showing is heard, and the listener removes
  // itself so that later ones are not.
  auto once = std::make_shared<engine::ListenerId>();
  *once = strip.OnShowPanel.Add(*this, [this, once](const std::vector<engine::Ref<DraggableUIItem>>& cards) {
    panel->OnShowPanel.Remove(*once);
    if (cards.empty() || !cards.front()) return;
    glm::vec3 to = ScreenPointOf(window->Middle());
    pointerHelper->SetHint(cards.front()->object(), minigames::Helper::HelperType::DragNDrop, to, "drag_window", true, false);
    // The strip may still list a card placed, and so gone, since an earlier showing.
    for (const auto& card : cards) {
      if (auto* c = card.get()) c->BeginDrag.Add(*this, [this] { pointerHelper->Show(false); });
    }
  });
  strip.Show(settings.glassUIItems, true);
}

void GlassChanger::HandleChanged() {
  if (complete) return;
  complete = true;
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Jelvy), "glass_changer");
  panel->Hide();
  // Moved before being switched on, so the effect does not appear at its old place.
  settings.particles->transform().SetPosition(window->Middle());
  settings.particles->SetActive(true);
  // Undoes what ShowBrokenGlass did to the sprite. The laid pane was told to go just before
  // Changed, so the car's own glass takes its place.
  glass->SetEnabled(true);
  CompleteGlassChanging();
}

void GlassChanger::ShowHelper(float showDelay) {
  if (helperTween) StopRoutine(helperTween);
  helperTween = StartRoutine(After(showDelay, [this] {
    helperTween = {};
    if (!brokenGlass || binned) return;
    pointerHelper->SetHint(ScreenPointOf(window->Middle()), ScreenPointOf(trashBin->transform().position()), "remove_car_glass",
                           minigames::Helper::LoopType::Restart);
  }));
}

void GlassChanger::HideHelper() {
  if (helperTween) StopRoutine(helperTween);
  helperTween = {};
  pointerHelper->Show(false);
}

}  // namespace garage
