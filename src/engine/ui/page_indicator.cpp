/*
 * Mirrors a scroll view's page state as a row of child images. Page turns arrive through the
 * view's event and are animated, while a changed page count is noticed by comparing in LateTick
 * and applied without animation. Both paths end in ShowPage, which goes over the whole row again,
 * so dots just created need no lighting of their own.
 */
#include "engine/ui/page_indicator.h"

#include "engine/core/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

constexpr float kDotSeconds = 0.2f;

}  // namespace

void PageIndicator::OnCreated() {
  if (!Get<RowLayout>()) {
    object().Add<HorizontalLayout>(
        RowLayout::Settings{.spacing = config.spacing, .childAlignment = Anchor::Centre, .fitWidth = true, .fitHeight = true});
  }
  if (ScrollView* view = config.scrollView.get()) {
    view->OnPageChanged.Add(*this, [this](int page) { ShowPage(page); });
    SetPageCount(view->pageCount());
    ShowPage(view->page(), false);
  }
}

void PageIndicator::LateTick() {
  if (ScrollView* view = config.scrollView.get()) {
    if (view->pageCount() != pageCount()) {
      SetPageCount(view->pageCount());
      ShowPage(view->page(), false);
    }
  }
}

void PageIndicator::SetPageCount(int count) {
  count = std::max(count, 0);
  while (pageCount() > count) {
    // The reference is empty if the dot is already gone; its entry is popped either way, so the
    // loop still ends.
    if (Image* dot = dots.back().get()) dot->object().DestroyImmediate();
    dots.pop_back();
  }
  while (pageCount() < count) {
    Object& o = object().CreateChild("Dot" + std::to_string(dots.size()));
    o.Add<RectTransform>();
    Image& dot = o.Add<Image>(Image::Settings{.sprite = config.dot, .color = config.offColor, .raycastTarget = false});
    dot.SetNativeSize();
    dots.emplace_back(dot);
  }
  // Cutting five dots to three while page 4 was shown leaves -1, no page, until ShowPage runs
  // again.
  if (shown >= count) shown = -1;
}

void PageIndicator::ShowPage(int page, bool animate) {
  for (int i = 0; i < pageCount(); ++i) {
    Image* dot = dots[static_cast<size_t>(i)].get();
    if (!dot) continue;
    bool lit = i == page;
    dot->SetColor(lit ? config.onColor : config.offColor);
    dot->SetGreyscale(!lit);
    float scale = lit ? config.activeScale : 1.0f;
    // A scale tween left from an earlier page turn would go on writing over the scale set below.
    tween::CancelAll(dot->object());
    if (animate) {
      tween::ScaleTo(dot->transform(), scale, kDotSeconds).Ease(lit ? Ease::OutBack : Ease::OutQuad).Unscaled().Owner(dot->object());
    } else {
      dot->transform().SetLocalScale(scale);
    }
  }
  shown = page;
}

}  // namespace engine
