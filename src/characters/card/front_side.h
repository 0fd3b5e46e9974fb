#pragma once
// The front of the card: the friend dressed, its name, birthday, a few words about it, its price
// and the buildings it likes.
#include <string>
#include <vector>

#include "characters/card/activities_panel.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/catalogues/characters_repository.h"
#include "foundation/names.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace characters {

class FrontSide : public engine::Component {
 public:
  static constexpr const char* kBirthdayPrefix = "Birthday ";
  static constexpr float kScrollBackSeconds = 0.2f;

  struct Settings {
    engine::Ref<ActivitiesPanel> activitiesPanel{};
    engine::Ref<engine::Image> character{};
    engine::Ref<engine::Label> charName{};
    engine::Ref<engine::Label> birthday{};
    engine::Ref<engine::Label> description{};
    engine::Ref<engine::Label> charCost{};
    engine::Ref<engine::ScrollView> activitiesScroll{};
    std::vector<engine::Ref<engine::Image>> activities{};
  };

  FrontSide() = default;
  explicit FrontSide(Settings settings) : settings(std::move(settings)) {}

  void Initialized(foundation::CharactersName name, const foundation::CharactersRepository& characterRepository);
  void ResetActivities();
  /// Slides the activities back to their first page.
  void ScrollToFirstPage();

  foundation::CharactersName cardName() const { return cardName_; }
  const Settings& parts() const { return settings; }

 private:
  Settings settings;
  foundation::CharactersName cardName_ = foundation::CharactersName::None;
};

}  // namespace characters
