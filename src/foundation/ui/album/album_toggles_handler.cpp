/*
 * Replaces the row's toggles with new ones for the pages of the scroll view on the same object,
 * then has the pagination manager collect them and switches the first one on. Without a pagination
 * manager nothing is touched.
 */
#include "foundation/ui/album/album_toggles_handler.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"

namespace foundation {

void AlbumTogglesHandler::OnSceneStart() { BuildToggles(); }

void AlbumTogglesHandler::BuildToggles() {
  PaginationManager* pagination = settings.paginationManager.get();
  if (!pagination) return;
  engine::Object& row = pagination->object();
  for (size_t i = 0; i < row.childCount(); ++i) row.child(i).Destroy();
  auto* view = Get<engine::ScrollView>();
  int pages = view ? view->pageCount() : 0;
  made.clear();
  if (!settings.toggleTemplate) return;
  for (int i = 0; i < pages; ++i) {
    engine::Object& o = scene().Instantiate(settings.toggleTemplate, "Page" + std::to_string(i), &row);
    o.SetActive(true);
    auto* toggle = o.Get<engine::Toggle>();
    if (!toggle) {
      engine::log::Warning("{}: the page toggle template makes no toggle", object().path());
      o.Destroy();
      break;
    }
    toggle->SetIsOnWithoutNotify(i == 0);
    engine::Ref<PaginationManager> to(*pagination);
    // Only switching on moves the view; a toggle going off must not call its own page back.
    toggle->OnValueChanged.Add(*toggle, [to, i](bool on) {
      if (on) to.IfAlive([i](PaginationManager& p) { p.GoToPage(i); });
    });
    made.emplace_back(*toggle);
    toggle->SetGroup(pagination);
    // Tested after the toggle is made, so a limit of 3 on six pages makes four, with indices 0 to
    // 3.
    if (settings.maxTogglesCount != -1 && i >= settings.maxTogglesCount) break;
  }
  pagination->RefreshToggles();
  ResetToggles();
}

void AlbumTogglesHandler::ResetToggles() {
  for (size_t i = 0; i < made.size(); ++i) {
    if (engine::Toggle* t = made[i].get()) t->SetIsOn(i == 0);
  }
}

}  // namespace foundation
