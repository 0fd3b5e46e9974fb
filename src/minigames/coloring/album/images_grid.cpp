#include "minigames/coloring/album/images_grid.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/render/asset_store.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/coloring/user_icons_info.h"
#include "foundation/save/save_system.h"
#include "foundation/ui/album/album_toggles_handler.h"
#include "minigames/coloring/album/coloring_book_controller.h"
#include "minigames/coloring/album/scroll_image.h"

namespace coloring {

void ImagesGrid::Construct(foundation::SaveSystem& save) { saveSystem = save; }

void ImagesGrid::OnSceneStart() { StartRoutine(CreatePages(true)); }

engine::Routine ImagesGrid::GenerateColoringPages() {
  co_await engine::WaitUntil{[] { return foundation::UserIconsInfo::Instance().Loaded(); }};
  coloringPagesGenerated = true;
}

void ImagesGrid::SetImageSprite(engine::Image& image, const std::string& imageName) {
  if (auto sprite = foundation::UserIconsInfo::Instance().GetIcon(imageName)) {
    image.SetSprite(sprite);
    return;
  }
  // The stock icon, drawn by the bake as the page's ink on white.
  if (auto stock = engine::Assets().LoadImage("pictures/" + imageName + "_icon.png")) {
    image.SetSprite(stock->CutSprite({0, 0, stock->width(), stock->height()}, {stock->width() * 0.5f, stock->height() * 0.5f}));
  }
}

engine::RectTransform& ImagesGrid::CreatePage(engine::RectTransform& parent, glm::vec2 cellSize, glm::vec2 spacing, bool addToParent) {
  engine::Object& page = addToParent ? parent.object().CreateChild("page") : scene().Create("page");
  auto& rect = page.Add<engine::RectTransform>();
  rect.SetSizeDelta(settings.scroll->rect().size());
  page.Add<engine::GridLayout>(engine::GridLayout::Settings{.cellSize = cellSize,
                                                            .spacing = spacing,
                                                            .constraint = engine::GridLayout::Constraint::FixedColumns,
                                                            .count = settings.colsPerPage,
                                                            .order = engine::GridLayout::Order::RowByRow,
                                                            .childAlignment = engine::Anchor::Centre});
  return rect;
}

engine::Routine ImagesGrid::CreatePages(bool) {
  StartRoutine(GenerateColoringPages());
  co_await engine::WaitUntil{[this] { return coloringPagesGenerated; }};
  if (!saveSystem) saveSystem = scene().FindObjectOfType<foundation::SaveSystem>(true);
  character = saveSystem ? saveSystem->userData.gameData.gameCharacter : foundation::CharactersName::Tibbet;
  const ArtSchool::CharacterData* row = ColoringPagesData::Shipped().Row(character);
  if (!row) {
    engine::log::Error("the colouring album has no pages for {}", foundation::Name(character));
    co_return;
  }
  if (settings.characterTemplate && settings.characterPosition) {
    engine::Object& figure = scene().Instantiate(settings.characterTemplate, "Character", nullptr);
    figure.transform().SetPosition(settings.characterPosition->transform().position());
  }
  // Pages whose pictures are not in this build cannot be opened; they are left out of the book.
  for (const ColoringPage& page : row->pages) {
    if (engine::Assets().Exists("pictures/" + page.pageId + "_outline.png")) coloringPages.push_back(page);
  }
  imageCount = static_cast<int>(coloringPages.size());
  images.assign(static_cast<size_t>(imageCount), nullptr);
  engine::ScrollView& view = *settings.scroll;
  glm::vec2 size = view.rect().size();
  glm::vec2 unit(size.x / static_cast<float>(settings.colsPerPage), size.y / static_cast<float>(settings.rowsPerPage));
  int perPage = settings.colsPerPage * settings.rowsPerPage;
  for (int index = 0; index < imageCount;) {
    engine::RectTransform& page = CreatePage(*view.content(), unit * 0.9f, unit * 0.09f, true);
    for (int n = 0; n < perPage && index < imageCount; ++n, ++index) {
      const std::string& id = coloringPages[static_cast<size_t>(index)].pageId;
      engine::Object& button = scene().Instantiate(settings.scrollImageTemplate, id, &page.object());
      auto* entry = button.GetInChildren<ScrollImage>(true);
      auto* picture = entry ? entry->imageSlot.get() : nullptr;
      if (!picture) continue;
      images[static_cast<size_t>(index)] = *picture;
      SetImageSprite(*picture, id);
    }
  }
  OnPagesGenerationComplete();
}

void ImagesGrid::OnPagesGenerationComplete() {
  engine::ScrollView& view = *settings.scroll;
  glm::vec2 size = view.rect().size();
  glm::vec2 unit(size.x / static_cast<float>(settings.colsPerPage), size.y / static_cast<float>(settings.rowsPerPage));
  engine::Object& content = view.content()->object();
  for (size_t i = 0; i < content.childCount(); ++i) {
    if (auto* grid = content.child(i).Get<engine::GridLayout>()) {
      engine::GridLayout::Settings look = grid->settings();
      look.cellSize = unit - 0.1f * unit;
      look.spacing = 0.1f * unit;
      grid->Set(look);
    }
  }
  if (auto* toggles = settings.toggles.get()) toggles->BuildToggles();
  std::string who(foundation::Name(character));
  int start = engine::Prefs::GetInt(who + "_page_index", 0);
  view.GoToPage(std::clamp(start, 0, std::max(0, view.pageCount() - 1)), false);
  GenerateImagesOrderList();
  InitGiftControls();
  done = true;
  if (auto* book = ColoringBookController::Instance()) book->OnGameLoaded(character);
}

void ImagesGrid::GenerateImagesOrderList() {
  std::string text = settings.imagesOrderStr;
  for (auto at = text.find("pic_"); at != std::string::npos; at = text.find("pic_")) text.erase(at, 4);
  std::istringstream parts(text);
  std::string part;
  imagesOrder.clear();
  while (std::getline(parts, part, ' ')) {
    if (part.empty()) continue;
    int n = std::stoi(part);
    if (std::find(imagesOrder.begin(), imagesOrder.end(), n) == imagesOrder.end()) imagesOrder.push_back(n);
  }
}

void ImagesGrid::InitGiftControls() {
  if (static_cast<int>(imagesOrder.size()) >= imageCount) {
    if (auto* b = settings.giftCardControlButton.get()) b->SetActive(false);
    if (auto* c = settings.giftCardObject.get()) c->SetActive(false);
  }
}

}  // namespace coloring
