/*
 * Fills a fixed set of picture slots with activity icons and tells the page indicator how many
 * pages the list takes.
 */
#include "characters/card/activities_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/page_indicator.h"

namespace characters {

int ActivitiesPanel::PagesFor(int activities) {
  // Rounds up, so 4 activities give 7 / 4 = 1 page and 5 give 8 / 4 = 2.
  return activities <= 0 ? 0 : (activities + kImagesPerPage - 1) / kImagesPerPage;
}

void ActivitiesPanel::Init(const std::vector<foundation::Activities>& activities) {
  // Without this, slots filled by a longer earlier list would stay visible.
  ClearPages();
  const size_t shown = std::min(activities.size(), settings.images.size());
  for (size_t i = 0; i < shown; ++i) {
    settings.images[i].IfAlive([&](engine::Image& image) {
      image.SetSprite(activities[i].activityIcon);
      image.object().SetActive(true);
    });
  }
  settings.pagination.IfAlive(
      [&](engine::PageIndicator& pages) { pages.SetPageCount(PagesFor(static_cast<int>(activities.size()))); });
}

void ActivitiesPanel::ClearPages() {
  for (auto& image : settings.images) image.IfAlive([](engine::Image& i) { i.object().SetActive(false); });
}

}  // namespace characters
