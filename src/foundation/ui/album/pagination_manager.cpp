/*
 * Ties the row of toggles to the scroll view both ways: page changes switch the matching toggle on
 * without notifying, so they do not come back as another GoToPage. The list of toggles is only as
 * current as the last RefreshToggles.
 */
#include "foundation/ui/album/pagination_manager.h"

namespace foundation {

void PaginationManager::OnCreated() {
  if (engine::ScrollView* view = settings.scrollView.get()) view->OnPageChanged.Add(*this, [this](int page) { ShowPage(page); });
}

void PaginationManager::GoToPage(int page) {
  if (engine::ScrollView* view = settings.scrollView.get()) view->GoToPage(page);
}

void PaginationManager::RefreshToggles() {
  pages.clear();
  for (size_t i = 0; i < object().childCount(); ++i) {
    engine::Object& child = object().child(i);
    // BuildToggles destroys the old toggles just before calling this, and they may still be
    // children.
    if (child.destroyRequested()) continue;
    if (auto* toggle = child.Get<engine::Toggle>()) pages.emplace_back(*toggle);
  }
}

void PaginationManager::ShowPage(int page) {
  if (page < 0 || page >= static_cast<int>(pages.size())) return;
  if (engine::Toggle* t = pages[static_cast<size_t>(page)].get()) t->SetIsOnWithoutNotify(true);
}

}  // namespace foundation
