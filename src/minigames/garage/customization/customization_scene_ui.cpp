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
void ShowGroup(engine::CanvasGroup* group, bool shown) {
  if (!group) return;
  group->SetAlpha(shown ? 1.0f : 0.0f);
  group->SetInteractable(shown);
  group->SetBlocksRaycasts(shown);
}

glm::vec2 SizeOf(const engine::RectTransform& rect) {
  return rect.rect().size;
}
}  // namespace

void CustomizationSceneUI::CustomizationButton::Init(std::function<void(engine::RectTransform&)> onToggleClick) {
  auto* button = buttonObject.get();
  auto* panel = customizationPanel.get();
  if (!button || !panel) return;
  toggle = button->Get<engine::Toggle>();
  panelContent = panel->object().Get<engine::RectTransform>();
  if (auto* t = toggle.get()) {
    t->OnValueChanged.Add(*t, [this, onToggleClick = std::move(onToggleClick)](bool on) {
      if (auto* content = panelContent.get()) onToggleClick(*content);
      ShowGroup(customizationPanel.get(), on);
      firstClick = false;
    });
  }
}

void CustomizationSceneUI::CustomizationButton::ManualActivate() {
  if (auto* t = toggle.get()) t->SetIsOn(true);
}

void CustomizationSceneUI::Init(const std::vector<foundation::PartType>& partTypes) {
  usedButtons_.clear();
  for (auto& tab : settings.customizationButtons) {
    if (std::find(partTypes.begin(), partTypes.end(), tab.partType) == partTypes.end()) continue;
    usedButtons_.push_back(&tab);
    tab.Init([this, &tab](engine::RectTransform& content) { OnPanelSwitched(tab, content); });
  }
  if (auto* holder = settings.okButtonHolder.get())
    if (auto* ok = holder->object().GetInChildren<engine::Button>(true))
      ok->OnClick.Add(*this, [this] { ClickOkButtonHandler(); });
  inited = true;
}

void CustomizationSceneUI::OnPanelSwitched(CustomizationButton& tab, engine::RectTransform& content) {
  UpdateScrollRectContent(content);
  if (tab.FirstClick()) ++openedPanels_;
  if (openedPanels_ == static_cast<int>(usedButtons_.size())) ShowOkButton();
}

engine::Transform& CustomizationSceneUI::GetRandomUsedButton() {
  CustomizationButton* tab = foundation::RandomExtensions::Random(usedButtons_);
  return tab->ButtonObject()->transform();
}

void CustomizationSceneUI::AddListenerOnUsedButtons(std::function<void()> callback) {
  for (auto* tab : usedButtons_)
    if (auto* t = tab->Toggle()) t->OnValueChanged.Add(*this, [callback](bool) { callback(); });
}

void CustomizationSceneUI::ShowCustomizationPanel(std::function<void()> onComplete) {
  ShowGroup(settings.canvasGroup.get(), true);
  auto* view = settings.scrollRect.get();
  auto* rect = view ? view->object().Get<engine::RectTransform>() : nullptr;
  auto done = [this, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    ShowCustomizationButtons();
  };
  if (!rect) return done();
  engine::tween::AnchorMove(*rect, rect->anchoredPosition() - SizeOf(*rect), kSlideInSeconds).OnComplete(done);
}

void CustomizationSceneUI::ShowCustomizationButtons() {
  for (auto* tab : usedButtons_)
    if (auto* b = tab->ButtonObject()) b->SetActive(true);
  if (!usedButtons_.empty()) usedButtons_.front()->ManualActivate();
}

void CustomizationSceneUI::HideCustomizationButtons() {
  for (auto* tab : usedButtons_)
    if (auto* b = tab->ButtonObject()) b->SetActive(false);
  if (auto* reset = settings.resetButton.get()) reset->object().SetActive(false);
}

void CustomizationSceneUI::ShowOkButton() {
  if (okButtonShowed_) return;
  okButtonShowed_ = true;
  auto* holder = settings.okButtonHolder.get();
  if (!holder) return;
  // The holder waits above the view; dropping by its own height brings it in.
  engine::Ref<engine::RectTransform> ref = *holder;
  engine::tween::DelayedCall(kOkDelaySeconds, [ref] {
    if (auto* h = ref.get())
      engine::tween::AnchorMove(*h, h->anchoredPosition() - glm::vec2{0.0f, SizeOf(*h).y}, kOkShowSeconds);
  });
}

void CustomizationSceneUI::HideOkButton() {
  auto* holder = settings.okButtonHolder.get();
  if (!holder) return;
  engine::tween::AnchorMove(*holder, holder->anchoredPosition() + glm::vec2{0.0f, SizeOf(*holder).y}, kOkHideSeconds);
}

void CustomizationSceneUI::TryToShowContinueButton() {
  bool allOpened = std::all_of(usedButtons_.begin(), usedButtons_.end(), [](auto* t) { return !t->FirstClick(); });
  if (allOpened) ShowOkButton();
}

void CustomizationSceneUI::UpdateScrollRectContent(engine::RectTransform& content) {
  if (auto* view = settings.scrollRect.get()) {
    view->SetContent(content);
    view->SetNormalizedPosition({1.0f, 1.0f});
  }
}

void CustomizationSceneUI::HideCustomizationPanel(std::function<void()> onComplete) {
  auto* view = settings.scrollRect.get();
  auto* rect = view ? view->object().Get<engine::RectTransform>() : nullptr;
  auto done = [this, onComplete = std::move(onComplete)] {
    ShowGroup(settings.canvasGroup.get(), false);
    if (onComplete) onComplete();
  };
  if (!rect) return done();
  engine::tween::AnchorMove(*rect, rect->anchoredPosition() + SizeOf(*rect), kSlideOutSeconds).OnComplete(done);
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
