/*
 * Runs the dressing-up panel from slide-in to slide-out. Init gathers the tabs whose part type is
 * wanted and hooks their toggles; a toggle change passes through OnPanelSwitched, which swaps the
 * shared scroll content and counts first-time tabs. Opening the last tab or waiting out the timer
 * in Tick leads to ShowOkButton. An OK tap goes to HideUI, which fires OnCloseCustomizationUI once
 * the slide-out ends. Init must come first, since the tab methods work on usedButtons_.
 */
#include "minigames/garage/customization/customization_scene_ui.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/random_extensions.h"

namespace garage {

namespace {
// Alpha alone would leave an unseen group still catching taps, so all three settings change
// together.
void ShowGroup(engine::CanvasGroup& group, bool shown) {
  group.SetAlpha(shown ? 1.0f : 0.0f);
  group.SetInteractable(shown);
  group.SetBlocksRaycasts(shown);
}

glm::vec2 SizeOf(const engine::RectTransform& rect) {
  return rect.rect().size;
}
}  // namespace

void CustomizationSceneUI::CustomizationButton::Init(std::function<void(engine::RectTransform&)> onToggleClick) {
  toggle = buttonObject->Get<engine::Toggle>();
  panelContent = customizationPanel->object().Get<engine::RectTransform>();
  // The callback has to run before firstClick is cleared, because OnPanelSwitched reads
  // FirstClick() to count the tab. The lambda keeps `this`, so the tab must stay at its address
  // after Init.
  toggle->OnValueChanged.Add(*toggle, [this, onToggleClick = std::move(onToggleClick)](bool on) {
    onToggleClick(*panelContent);
    ShowGroup(*customizationPanel, on);
    firstClick = false;
  });
}

engine::Toggle& CustomizationSceneUI::CustomizationButton::Toggle() const { return *toggle; }

void CustomizationSceneUI::CustomizationButton::ManualActivate() {
  toggle->SetIsOn(true);
}

void CustomizationSceneUI::Init(const std::vector<foundation::PartType>& partTypes) {
  usedButtons_.clear();
  for (auto& tab : settings.customizationButtons) {
    if (std::find(partTypes.begin(), partTypes.end(), tab.partType) == partTypes.end()) continue;
    // These point into settings.customizationButtons, so growing or reordering that vector would
    // break them. Tabs of other kinds get no listener and stay as the scene has them.
    usedButtons_.push_back(&tab);
    tab.Init([this, &tab](engine::RectTransform& content) { OnPanelSwitched(tab, content); });
  }
  if (auto* ok = settings.okButtonHolder->object().GetInChildren<engine::Button>(true))
    ok->OnClick.Add(*this, [this] { ClickOkButtonHandler(); });
  inited = true;
}

void CustomizationSceneUI::OnPanelSwitched(CustomizationButton& tab, engine::RectTransform& content) {
  UpdateScrollRectContent(content);
  if (tab.FirstClick()) ++openedPanels_;
  // With three tabs the count goes 1, 2, 3 and the third first opening brings OK; later switches
  // leave it at 3 and ShowOkButton ignores the repeat.
  if (openedPanels_ == static_cast<int>(usedButtons_.size())) ShowOkButton();
}

engine::Transform& CustomizationSceneUI::GetRandomUsedButton() {
  CustomizationButton* tab = foundation::RandomExtensions::Random(usedButtons_);
  return tab->ButtonObject().transform();
}

// Reaches just the tabs gathered so far, so call it after Init. The callback runs when a toggle
// goes off as well as on.
void CustomizationSceneUI::AddListenerOnUsedButtons(std::function<void()> callback) {
  for (auto* tab : usedButtons_)
    tab->Toggle().OnValueChanged.Add(*this, [callback](bool) { callback(); });
}

void CustomizationSceneUI::ShowCustomizationPanel(std::function<void()> onComplete) {
  ShowGroup(*settings.canvasGroup, true);
  engine::RectTransform& rect = settings.scrollRect->rect();
  auto done = [this, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    ShowCustomizationButtons();
  };
  // Moves by the view's size on both axes, and HideCustomizationPanel adds it back: a view of 300
  // by 800 goes from (300, 800) to (0, 0) and returns.
  engine::tween::AnchorMove(rect, rect.anchoredPosition() - SizeOf(rect), kSlideInSeconds).OnComplete(done);
}

void CustomizationSceneUI::ShowCustomizationButtons() {
  for (auto* tab : usedButtons_)
    tab->ButtonObject().SetActive(true);
  if (!usedButtons_.empty()) usedButtons_.front()->ManualActivate();
}

void CustomizationSceneUI::HideCustomizationButtons() {
  for (auto* tab : usedButtons_)
    tab->ButtonObject().SetActive(false);
  settings.resetButton->object().SetActive(false);
}

void CustomizationSceneUI::ShowOkButton() {
  if (okButtonShowed_) return;
  // Set before the delay, since Tick calls here on each frame past 7 seconds and would otherwise
  // queue a drop every time. With tabs left unopened, OK is in place after about 7 + 1 + 0.3 = 8.3
  // seconds.
  okButtonShowed_ = true;
  // The holder waits above the view; dropping by its own height brings it in.
  engine::Ref<engine::RectTransform> ref = settings.okButtonHolder;
  engine::tween::DelayedCall(kOkDelaySeconds, [ref] {
    // The scene may have been left before the drop is due.
    if (auto* h = ref.get())
      engine::tween::AnchorMove(*h, h->anchoredPosition() - glm::vec2{0.0f, SizeOf(*h).y}, kOkShowSeconds);
  });
}

void CustomizationSceneUI::HideOkButton() {
  engine::RectTransform& holder = *settings.okButtonHolder;
  engine::tween::AnchorMove(holder, holder.anchoredPosition() + glm::vec2{0.0f, SizeOf(holder).y}, kOkHideSeconds);
}

void CustomizationSceneUI::TryToShowContinueButton() {
  // With no used tabs all_of is true, so OK is shown at once.
  bool allOpened = std::all_of(usedButtons_.begin(), usedButtons_.end(), [](auto* t) { return !t->FirstClick(); });
  if (allOpened) ShowOkButton();
}

void CustomizationSceneUI::UpdateScrollRectContent(engine::RectTransform& content) {
  settings.scrollRect->SetContent(content);
  settings.scrollRect->SetNormalizedPosition({1.0f, 1.0f});
}

void CustomizationSceneUI::HideCustomizationPanel(std::function<void()> onComplete) {
  engine::RectTransform& rect = settings.scrollRect->rect();
  auto done = [this, onComplete = std::move(onComplete)] {
    ShowGroup(*settings.canvasGroup, false);
    if (onComplete) onComplete();
  };
  engine::tween::AnchorMove(rect, rect.anchoredPosition() + SizeOf(rect), kSlideOutSeconds).OnComplete(done);
}

void CustomizationSceneUI::ClickOkButtonHandler() { HideUI(); }

void CustomizationSceneUI::HideUI() {
  // OK stays on screen while it slides away: a second tap must not end the dressing up twice.
  if (closing) return;
  closing = true;
  HideOkButton();
  HideCustomizationButtons();
  HideCustomizationPanel([this] { OnCloseCustomizationUI(); });
}

void CustomizationSceneUI::Tick() {
  if (!inited) return;
  timer += engine::Time::delta();
  if (timer > kOkAfterSeconds) ShowOkButton();
}

}  // namespace garage
