#pragma once
// The album's pages of the playing friend: a sideways-paged book with four pictures a page, each a
// page to open for colouring, shown as the child coloured it or, before that, as drawn. When the
// book is built it opens on the page last left for this friend and tells the album it is ready.
// It also keeps the gift card: a card in the first place that hides the first picture under a
// countdown and turns over to show it once the wait is over.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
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

class ColoringBookController;
class ImageProgressBar;

/// The stock picture of a page as the bake drew it: "pictures/{id}_icon.png".
struct IconTexture {
  std::string name;
  std::string path;
};

/// The pages' stock icons of the build, in name order.
std::vector<IconTexture> ColoringIcons(const std::string& folder);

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
    /// What each picture of the order starts with.
    std::string imagesPrefix = "pic_";
    /// Where the pages' drawings ship; a page whose outline is not there is left out.
    std::string resourcesFolder = "pictures";
    int startingIndex = 0;
    float origCardRatio = 487.0f / 403.0f;
    engine::Ref<ColoringBookController> bookController{};
    /// The pages of every friend; empty: the shipped catalogue.
    const ColoringPagesData* coloringPagesData = nullptr;
    engine::ClipRef giftButtonClickClip{};
    engine::ClipRef giftFlipClip{};
    /// Played when a page dot is tapped.
    engine::ClipRef toggleClick{};
    engine::Ref<engine::Object> newGiftImage{};
  };

  static constexpr float kGiftButtonDelay = 0.5f;
  static constexpr float kGiftButtonShrink = 0.2f;
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kCardGrowDelay = 0.6f;
  static constexpr float kCardGrowSeconds = 1.0f;
  static constexpr float kFlipSeconds = 0.3f;
  static constexpr float kCleanupDelay = 1.0f;

  explicit ImagesGrid(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::SaveSystem& save);

  engine::Routine CreatePages(bool runtimeMode);
  engine::Routine GenerateColoringPages();
  void SetImageSprite(engine::Image& image, const std::string& imageName);
  engine::RectTransform& CreatePage(engine::RectTransform& parent, glm::vec2 cellSize, glm::vec2 spacing, bool addToParent);
  void OnPagesGenerationComplete();
  void GenerateImagesOrderList();
  void InitGiftControls();
  /// Puts a copy of the friend's figure where the album keeps it.
  void GenerateCharacter(const engine::Template& figure);
  /// A page dot was tapped: the book turns to its page.
  void PaginationToggleChanged(bool toggleClick);
  static void CopyRecTransform(engine::Object& from, engine::Object& to);
  /// The gift button: the book goes back to its start and the pictures make room for the card.
  void GiftButtonClicked();
  /// Every picture of the first page moves one place on; the last of each page starts the next.
  void MoveImages();
  void ShowGiftCard(engine::Object& parent);
  /// The card is opened: it turns over and shows the picture it hid.
  void GiftCardClicked();
  void CardAnimationCleanup();
  ImageProgressBar* giftCardBar() const;
  std::vector<engine::Object*> GridPages() const;
  std::vector<IconTexture> iconsTextures;

  int imageCount = 0;
  foundation::CharactersName character = foundation::CharactersName::Tibbet;
  std::vector<ColoringPage> coloringPages;
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<int> imagesOrder;
  bool coloringPagesGenerated = false;
  bool built() const { return done; }

 private:
  void OnSceneStart() override;
  const ColoringPagesData& coloringPagesData() const;

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  std::vector<glm::vec2> firstPagePlaces_;
  bool done = false;
};

}  // namespace coloring
