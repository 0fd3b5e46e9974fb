#pragma once
// The row of page toggles under a paged scroll view: one toggle a page, the current page's on.
// It is the toggles' parent and their group; it follows the view as it is dragged from page to
// page, and sends the view to a page when asked.
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace foundation {

class PaginationManager : public engine::ToggleGroup {
 public:
  struct Settings {
    engine::Ref<engine::ScrollView> scrollView{};
  };

  PaginationManager() = default;
  explicit PaginationManager(Settings s) : settings(std::move(s)) {}

  void GoToPage(int page);
  /// Takes the toggles among its children, in order, as the pages' toggles.
  void RefreshToggles();
  const std::vector<engine::Ref<engine::Toggle>>& pageToggles() const { return pages; }

 private:
  void OnCreated() override;
  void ShowPage(int page);

  Settings settings;
  std::vector<engine::Ref<engine::Toggle>> pages;
};

}  // namespace foundation
