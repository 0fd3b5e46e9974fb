#include <string>

#include "characters/needs/characters_needs_controller.h"
#include "economy/rewards/reward_manager.h"
#include "engine/core/engine.h"
#include "foundation/save/save_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/scene_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/coloring/user_icons_info.h"
#include "foundation/scene/scene_names.h"
#include "foundation/scene/scene_pieces.h"
#include "foundation/ui/album/album_toggles_handler.h"
#include "foundation/ui/album/pagination_manager.h"
#include "minigames/coloring/album/coloring_book_controller.h"
#include "minigames/coloring/album/images_grid.h"
#include "minigames/coloring/album/scroll_image.h"
#include "minigames/coloring/records/coloring_pages_handler.h"
#include "minigames/coloring/scene/coloring_scenes.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/input_controller.h"
#include "minigames/framework/mini_game_installer.h"
#include "minigames/framework/result_view.h"

namespace coloring {

namespace {

using engine::Anchor;
using engine::Object;
using engine::Scene;

// The open book sits a little right of the middle, the friend at its left on wide screens.
constexpr glm::vec2 kBookAt{0.0f, -30.0f};
constexpr float kBookScale = 0.92f;
// The grid of four pictures a spread, inside the book's pages.
constexpr glm::vec2 kGridSize{1240.0f, 740.0f};
constexpr glm::vec2 kGridAt{0.0f, 10.0f};
constexpr glm::vec2 kDotsAt{0.0f, 40.0f};
constexpr float kDotGap = 18.0f;
constexpr glm::vec2 kSlotPicture{500.0f, 300.0f};

void MakePageDot(Object& dot) {
  dot.Add<engine::Image>(engine::Image::Settings{.sprite = "ui/album_toggle_off"}).SetNativeSize();
  dot.Add<engine::Toggle>(engine::Toggle::Settings{.onSprite = "ui/album_toggle_on", .offSprite = "ui/album_toggle_off"});
}

// A page of the book: the card with its thumbnail in the window; a tap opens it for colouring.
void MakePageButton(Object& root) {
  root.Add<engine::RectTransform>();
  root.Add<engine::Image>(engine::Image::Settings{.sprite = "coloring/col_album_slot", .preserveAspect = true});
  auto& page = root.Add<ScrollImage>();
  Object& window = root.CreateChild("Picture");
  auto& rect = window.Add<engine::RectTransform>();
  rect.CentreOn(Anchor::Centre);
  rect.SetSizeDelta(kSlotPicture);
  auto& picture = window.Add<engine::Image>(engine::Image::Settings{.preserveAspect = true, .raycastTarget = false});
  page.imageSlot = picture;
  engine::Ref<ScrollImage> entry(page);
  root.Add<engine::Button>().OnClick.Add(page, [entry] { entry.IfAlive([](ScrollImage& p) { p.OnClick(); }); });
}

void AddBackdrop(Scene& s) {
  foundation::AddCamera(s, 0.0f, engine::Color::Hex(0xE9DDF5));
  foundation::AddSprite(s, nullptr, "Wall", "artschool/as_wall", "Background", 0, {0.0f, -5.4f});
  foundation::AddSprite(s, nullptr, "Floor", "artschool/as_floor", "Background", 1, {0.0f, -5.4f});
}

struct Book {
  engine::ScrollView* pages = nullptr;
  foundation::AlbumTogglesHandler* toggles = nullptr;
};

Book AddBook(Object& ui) {
  engine::Image& book = engine::MakeImage(ui, "coloring/col_album_book", "Book");
  book.rect().CentreOn(Anchor::Centre, kBookAt);
  book.transform().SetLocalScale(kBookScale);
  book.SetRaycastTarget(false);
  engine::ScrollView& pages = engine::MakeScrollView(book.object(), kGridSize,
                                                     {.horizontal = true, .vertical = false, .paged = true, .pageSize = kGridSize.x},
                                                     "Pages");
  pages.rect().CentreOn(Anchor::Centre, kGridAt);
  pages.content()->object().Add<engine::HorizontalLayout>(engine::RowLayout::Settings{.fitWidth = true});
  engine::RectTransform& dots = engine::MakeRect(book.object(), "PageDots");
  dots.Place(Anchor::Bottom, kDotsAt, glm::vec2(0.0f));
  dots.object().Add<engine::HorizontalLayout>(
      engine::RowLayout::Settings{.spacing = kDotGap, .childAlignment = Anchor::Centre, .fitWidth = true, .fitHeight = true});
  auto& pagination = dots.object().Add<foundation::PaginationManager>(foundation::PaginationManager::Settings{.scrollView = pages});
  auto& toggles = pages.object().Add<foundation::AlbumTogglesHandler>(
      foundation::AlbumTogglesHandler::Settings{.paginationManager = pagination, .toggleTemplate = MakePageDot});
  return {&pages, &toggles};
}

void AddLoadingCover(Object& ui) {
  engine::RectTransform& cover = engine::MakeRect(ui, "Loading");
  cover.Stretch();
  Object& shade = cover.object().CreateChild("Shade");
  shade.Add<engine::RectTransform>().Stretch();
  shade.Add<engine::Image>(engine::Image::Settings{.color = engine::Color::Hex(0x3B2C4A, 0.55f)});
  engine::Image& dot = engine::MakeImage(cover.object(), "ui/loading_dot", "Dots");
  dot.SetRaycastTarget(false);
  cover.object().Add<Coloring::LoadingPanel>(Coloring::LoadingPanel::Settings{.background = shade, .loadingText = dot.object()});
}

}  // namespace

void AddColouringServices(Scene& s) {
  foundation::MakeSoundManager(s);
  foundation::MakeUserIconsInfo(s);
}

void BuildColoringAlbum(Scene& s) {
  AddColouringServices(s);
  AddBackdrop(s);
  engine::Canvas& canvas = engine::MakeCanvas(s, "Canvas", engine::Canvas::Settings{.sortingOrder = 10});
  Object& ui = canvas.object();
  Book book = AddBook(ui);
  minigames::CoinFrame& coins = minigames::MakeCoinFrame(ui);
  minigames::GameView& view = minigames::MakeGameView(ui);
  engine::Object* home = view.home() ? &view.home()->object() : nullptr;
  minigames::ResultView& result = minigames::MakeResultView(ui, &coins, home);
  AddLoadingCover(ui);
  s.Create("Input").Add<minigames::InputController>(minigames::InputController::Settings{.graphicRaycaster = canvas});
  s.Create("Installer").Add<minigames::MiniGameInstaller>(coins);
  s.Create("Scenes").Add<foundation::SceneController>(
      foundation::SceneController::Settings{.nextScene = kColoringScene, .previousScene = foundation::kTownScene});
  s.Create("Start").Add<Coloring::StartSceneController>();
  s.Create("Records").Add<ColoringPagesHandler>();
  s.Create("Album").Add<ColoringBookController>(
      ColoringBookController::Settings{.coinFrame = coins, .homeButton = view.home(), .resultView = result, .gameView = view});
  book.pages->object().Add<ImagesGrid>(ImagesGrid::Settings{.scroll = *book.pages,
                                                            .toggles = *book.toggles,
                                                            .scrollImageTemplate = MakePageButton,
                                                            // Every picture is in the order, so no gift card hides one.
                                                            .imagesOrderStr = "pic_0 pic_1 pic_2 pic_3 pic_4 pic_5"});
}

void RegisterScenes(engine::Engine& e) {
  e.RegisterScene(kColoringAlbum, BuildColoringAlbum);
  e.RegisterScene(kColoringScene, BuildColoringScene);
}

}  // namespace coloring
