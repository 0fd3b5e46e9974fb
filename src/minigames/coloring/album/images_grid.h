#pragma once
// The album's pages of the playing friend: a sideways-paged book with four pictures a page, each a
// page to open for colouring, shown as the child coloured it or, before that, as drawn. When the
// book is built it opens on the page last left for this friend and tells the album it is ready.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "foundation/names.h"
#include "minigames/coloring/records/coloring_pages_data.h"

namespace engine {
class Image;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace foundation {
class AlbumTogglesHandler;
class SaveSystem;
}  // namespace foundation

namespace coloring {

class ImagesGrid : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::ScrollView> scroll{};
    engine::Ref<foundation::AlbumTogglesHandler> toggles{};
    /// A page button: a Button, a ScrollImage and the Image of its picture.
    engine::Template scrollImageTemplate{};
    engine::Ref<engine::RectTransform> characterPosition{};
    engine::Template characterTemplate{};
    engine::Ref<engine::Object> giftCardObject{};
    engine::Ref<engine::Object> giftCardControlButton{};
    std::string imagesOrderStr{};
    int colsPerPage = 2;
    int rowsPerPage = 2;
  };

  explicit ImagesGrid(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::SaveSystem& save);

  engine::Routine CreatePages(bool runtimeMode);
  engine::Routine GenerateColoringPages();
  void SetImageSprite(engine::Image& image, const std::string& imageName);
  engine::RectTransform& CreatePage(engine::RectTransform& parent, glm::vec2 cellSize, glm::vec2 spacing, bool addToParent);
  void OnPagesGenerationComplete();
  void GenerateImagesOrderList();
  void InitGiftControls();

  int imageCount = 0;
  foundation::CharactersName character = foundation::CharactersName::Tibbet;
  std::vector<ColoringPage> coloringPages;
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<int> imagesOrder;
  bool coloringPagesGenerated = false;
  bool built() const { return done; }

 private:
  void OnSceneStart() override;

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  bool done = false;
};

}  // namespace coloring
