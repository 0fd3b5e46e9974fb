#pragma once
// The colouring book on the craft table: a tap opens it over the classroom, showing the friend's
// pages two to a spread, each as the child coloured it or as a plain page. A page the friend has
// finished can be tapped to colour it again.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "foundation/names.h"
#include "minigames/coloring/records/coloring_pages_data.h"

namespace engine {
class Collider;
class GridLayout;
class Image;
class ScrollView;
}  // namespace engine

namespace foundation {
class AlbumTogglesHandler;
}

namespace coloring {
class ColoringPagesHandler;
}

namespace artschool {

class ArtSchool;

/// Pairs a book with a page catalogue.
struct BookData {
  std::string bookId;
  std::vector<coloring::ArtSchool::CharacterData> coloringPagesData;
};

class ColoringBookHandler : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    /// The book laid open over the classroom.
    engine::Ref<engine::Object> coloringAlbum{};
    engine::Ref<engine::Image> coloringAlbumBook{};
    /// The spreads, one page of the view each.
    engine::Ref<engine::ScrollView> scrollRect{};
    /// What snaps the spreads into place: the paged scroll view itself.
    engine::Ref<engine::ScrollView> snapScroller{};
    engine::Ref<foundation::AlbumTogglesHandler> albumTogglesHandler{};
    std::vector<coloring::ArtSchool::CharacterData> charactersColoringData{};
    engine::Ref<coloring::ColoringPagesHandler> coloringPagesHandler{};
    /// Off while the book is open.
    std::vector<engine::Ref<engine::Collider>> clickableColliders{};
    /// One picture: an image with a button.
    engine::Template imagePref{};
    /// One spread: a grid of two pictures.
    engine::Template imagesContainerPref{};
    engine::Ref<ArtSchool> artSchool{};
    /// The open book's picture.
    std::string albumBG{};
  };

  explicit ColoringBookHandler(Settings s) : settings(std::move(s)) {}

  void InitBook(foundation::CharactersName who);
  void ShowAlbum(bool enable);
  void ClearScrollView();
  engine::Routine RefreshLayout();

  /// Whose pages the book shows: the playing friend's.
  foundation::CharactersName character() const { return bookCharacter; }
  const std::vector<engine::Ref<engine::GridLayout>>& grids() const { return spreads; }
  bool loaded() const { return built; }

 private:
  void MousePressed() override;

  Settings settings;
  foundation::CharactersName bookCharacter = foundation::CharactersName::None;
  std::vector<coloring::ColoringPage> characterColoringPagesData;
  std::vector<engine::Ref<engine::GridLayout>> spreads;
  bool built = false;
};

}  // namespace artschool
