#pragma once
// Builds the page toggles of a paged scroll view (an album, a colouring book): one toggle a page,
// the first one on, each sending the view to its page when it is switched on. It sits on the
// scroll view's object and builds the row at the scene's start and whenever the pages change.
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/toggle.h"
#include "foundation/ui/album/pagination_manager.h"

namespace foundation {

class AlbumTogglesHandler : public engine::Component {
 public:
  struct Settings {
    engine::Ref<PaginationManager> paginationManager{};
    /// One page toggle: a Toggle on the template's root.
    engine::Template toggleTemplate{};
    /// The largest toggle index made; -1: one for every page.
    int32_t maxTogglesCount = -1;
  };

  AlbumTogglesHandler() = default;
  explicit AlbumTogglesHandler(Settings s) : settings(std::move(s)) {}

  void BuildToggles();
  /// The first toggle on, every other one off.
  void ResetToggles();
  const std::vector<engine::Ref<engine::Toggle>>& toggles() const { return made; }

 private:
  void OnSceneStart() override;

  Settings settings;
  std::vector<engine::Ref<engine::Toggle>> made;
};

}  // namespace foundation
