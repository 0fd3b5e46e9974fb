// The strip of the friend's finished pages, which a scene may show: each frame opens its page
// again, and on a finished visit the newest frame waits empty for the picture being hung.
#include <cmath>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "minigames/artschool/art_school.h"
#include "minigames/coloring/album/scroll_image.h"
#include "minigames/coloring/records/coloring_pages_handler.h"

namespace artschool {

namespace {

// Empty frames round the finished ones, so the newest can stand in the middle of the strip.
constexpr int kTrailingSlots = 2;
constexpr float kStripPickDelay = 1.0f;
constexpr double kSnapSettleSeconds = 0.1;
constexpr double kSnapStepSeconds = 0.02;
// World distance between the item and the view at which SnapTo counts the item as reached.
constexpr float kSnapCloseEnough = 3.0f;

// Turns off the images but leaves the object active, so the slot keeps its place among the strip's
// children. Either image may be missing.
void HideSlot(engine::Object& slot) {
  if (slot.childCount() > 0) {
    if (auto* inside = slot.child(0).Get<engine::Image>()) inside->SetEnabled(false);
  }
  if (auto* own = slot.Get<engine::Image>()) own->SetEnabled(false);
}

}  // namespace

void ArtSchool::AddDummyColoringPagesToScrollView(int amount) {
  engine::Object* content = parts.coloredScrollContent.get();
  if (!content || !parts.coloredPagePref) return;
  for (int i = 0; i < amount; ++i) HideSlot(scene().Instantiate(parts.coloredPagePref, "Empty Frame", content));
}

void ArtSchool::InitColoredPagesScrollView() {
  engine::Object* content = parts.coloredScrollContent.get();
  if (characterPages.empty() || !content || !parts.coloredPagePref || !coloringPagesHandler) return;
  // Set after the checks, so a call that finds a part missing leaves the flag as it was.
  stripLoaded = true;
  if (finishing) {
    int done = coloringPagesHandler->GetCompletedColoringPagesCount(coloringSuccessPercentage);
    // Makes up two slots before the newest page, as many as kTrailingSlots adds behind it. With 1
    // page done the strip is 2 empty, the newest, 2 empty; with 2 done it is 1 empty, 1 page, the
    // newest, 2 empty. From 3 on the earlier pages fill the front themselves.
    if (done == 2) AddDummyColoringPagesToScrollView(1);
    if (done <= 1) AddDummyColoringPagesToScrollView(2);
  }
  engine::Object* last = nullptr;
  for (const ColoringPage& page : characterPages) {
    if (!PageFinished(page.pageId)) continue;
    coloring::ScrollImage* entry = coloringPagesHandler->GetColoringPageByName(page.pageId, true, coloringSuccessPercentage);
    engine::Object& item = scene().Instantiate(parts.coloredPagePref, page.pageId, content);
    if (item.childCount() > 0) {
      if (auto* inside = item.child(0).Get<engine::Image>()) {
        inside->SetSprite(PagePicture(page.pageId));
        inside->SetPreserveAspect(true);
      }
    }
    // The entry may be null, which leaves the handle empty. The click resolves the handle, so
    // PickPage can be given null.
    engine::Ref<coloring::ScrollImage> ref = entry ? engine::Ref<coloring::ScrollImage>(*entry) : engine::Ref<coloring::ScrollImage>();
    auto* button = item.Get<engine::Button>();
    if (!button) button = &item.Add<engine::Button>();
    button->OnClick.Add(*this, [this, ref] { PickPage(ref.get(), kStripPickDelay); });
    last = &item;
  }
  // The last finished page in the order of characterPages counts as the newest.
  if (finishing && last) {
    latestFrame = *last;
    HideSlot(*last);
    AddDummyColoringPagesToScrollView(kTrailingSlots);
    // The scroll view is looked for two levels above the content; if it is not there, the strip is
    // built but not snapped.
    engine::Object* view = content->parent() ? content->parent()->parent() : nullptr;
    auto* scroll = view ? view->Get<engine::ScrollView>() : nullptr;
    auto* target = last->Get<engine::RectTransform>();
    if (scroll && target) StartRoutine(SnapTo(*scroll, *target, nullptr));
  }
}

engine::Routine ArtSchool::SnapTo(engine::ScrollView& scrollView, engine::RectTransform& target, std::function<void()> callback) {
  // Either object may be destroyed during a wait, so the routine keeps handles and checks both
  // again after each co_await.
  engine::Ref<engine::ScrollView> view(scrollView);
  engine::Ref<engine::RectTransform> item(target);
  co_await engine::RealSeconds{kSnapSettleSeconds};
  auto close = [&] {
    glm::vec3 a = view->transform().position(), b = item->transform().position();
    return glm::length(glm::vec2(a.x - b.x, a.y - b.y)) <= kSnapCloseEnough;
  };
  if (!view || !item || !view->content()) co_return;
  engine::RectTransform& content = *view->content();
  float local = item->transform().position().x - view->transform().position().x;
  bool left = view->transform().position().x < item->transform().position().x;
  // Each step moves the content k units, one more than the step before. With the item 30 to the
  // right and anchored units equal to world units, moves of 0 to 7 add up to 28, and the 2 left is
  // within kSnapCloseEnough. The loop also ends once k reaches the distance left, so a step does
  // not overshoot.
  for (float k = 0.0f; view && item && (left ? local > k : k < -local); k += 1.0f) {
    co_await engine::RealSeconds{kSnapStepSeconds};
    if (!view || !item) co_return;
    glm::vec2 at = content.anchoredPosition();
    content.SetAnchoredPosition({at.x + (left ? -k : k), at.y});
    if (close()) break;
    local = item->transform().position().x - view->transform().position().x;
  }
  // The early returns above skip this, so the callback is not called when the view or the item is
  // gone.
  if (callback) callback();
}

}  // namespace artschool
