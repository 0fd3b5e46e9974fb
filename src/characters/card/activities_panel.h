#pragma once
// The buildings a friend likes, on the front of the card, four to a page of a sliding strip.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/catalogues/characters_repository.h"
#include "engine/ui/image.h"
#include "engine/ui/page_indicator.h"

namespace characters {

class ActivitiesPanel : public engine::Component {
 public:
  static constexpr int kImagesPerPage = 4;

  struct Settings {
    engine::Ref<engine::PageIndicator> pagination{};
    std::vector<engine::Ref<engine::Image>> images{};
  };

  ActivitiesPanel() = default;
  explicit ActivitiesPanel(Settings settings) : settings(std::move(settings)) {}

  /// Shows as many activities as there are pictures for, in order.
  void Init(const std::vector<foundation::Activities>& activities);
  void ClearPages();

  /// Pages the last Init asked the pagination for.
  static int PagesFor(int activities);
  const Settings& parts() const { return settings; }

 private:
  Settings settings;
};

}  // namespace characters
