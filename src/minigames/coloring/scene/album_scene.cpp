/*
 * Builds the album scene in code: the backdrop, the book with its paged grid and dots, the gift
 * card with its countdown and question, and the controllers that run them. The helpers create
 * objects and return what later steps must connect, so BuildColoringAlbum calls them in order of
 * dependence and adds the grid last, when everything it refers to exists. Click handlers hold
 * checked references, so a tap does nothing once its target is gone. RegisterScenes makes this
 * scene and the colouring scene known to the engine.
 */
#include <string>

#include "characters/needs/characters_needs_controller.h"
#include "economy/rewards/reward_manager.h"
#include "engine/core/engine.h"
#include "foundation/save/save_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/popup.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/named_sound.h"
#include "foundation/audio/scene_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/coloring/user_icons_info.h"
#include "foundation/scene/scene_names.h"
#include "foundation/scene/scene_pieces.h"
#include "foundation/services/ad_wrapper.h"
#include "foundation/ui/album/album_toggles_handler.h"
#include "foundation/ui/album/pagination_manager.h"
#include "minigames/coloring/album/coloring_book_controller.h"
#include "minigames/coloring/album/image_progress_bar.h"
#include "minigames/coloring/album/watch_video_to_skip_popup.h"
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
using engine::Ref;
using engine::Scene;

// The open book sits a little right of the middle, the friend at its left on wide screens.
constexpr glm::vec2 kBookAt{0.0f, -30.0f};
// Applies to everything under the book: the grid, 1240 wide, takes up about 1141 units of the
// canvas.
constexpr float kBookScale = 0.92f;
// The grid of four pictures a spread, inside the book's pages.
constexpr glm::vec2 kGridSize{1240.0f, 740.0f};
constexpr glm::vec2 kGridAt{0.0f, 10.0f};
constexpr glm::vec2 kDotsAt{0.0f, 40.0f};
constexpr float kDotGap = 18.0f;
// Smaller than a place of the grid, which is 558 by 333 (0.45 of 1240 and of 740), so the card's
// border stays visible around the thumbnail.
constexpr glm::vec2 kSlotPicture{500.0f, 300.0f};
// A place of the grid: nine tenths of a quarter of it.
constexpr glm::vec2 kPlace{0.45f * kGridSize.x, 0.45f * kGridSize.y};
// The gift card drawn 403 high, seen at the place's height.
constexpr float kCardScale = kPlace.y / 403.0f;
constexpr glm::vec2 kFriendAt{115.0f, 105.0f};
// Every picture of the book has its place in the order, so in play no gift card hides one.
constexpr const char* kFullOrder = "pic_0 pic_1 pic_2 pic_3 pic_4 pic_5";
// In seconds, so the gift takes an hour.
constexpr float kGiftWait = 3600.0f;

// Handed to the toggles handler as a template. The image starts with the off sprite and takes its
// native size from it; the toggle then has both sprites to switch between.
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
  // The picture does not take taps, so they reach the button on the card around it.
  auto& picture = window.Add<engine::Image>(engine::Image::Settings{.preserveAspect = true, .raycastTarget = false});
  // The page's slot is the picture in the window, not the card's own image, so a new thumbnail
  // leaves the card's frame alone.
  page.imageSlot = picture;
  engine::Ref<ScrollImage> entry(page);
  root.Add<engine::Button>().OnClick.Add(page, [entry] { entry.IfAlive([](ScrollImage& p) { p.OnClick(); }); });
}

/// An upright countdown tube whose violet rises as the wait runs out; `id` empty keeps nothing.
ImageProgressBar& MakeCountdown(Object& parent, std::string name, glm::vec2 size, ImageProgressBar::Settings wiring) {
  // The fill has a fixed height and stands at the bottom of a mask that starts with no height.
  // Raising the mask uncovers the fill from below without squeezing its art.
  engine::Image& tube = engine::MakeImage(parent, "coloring/col_gift_bar", std::move(name));
  tube.SetType(engine::ImageType::Sliced);
  tube.rect().SetSizeDelta(size);
  tube.SetRaycastTarget(false);
  // The insets are given for a tube 61 wide and scaled with it. A tube 52 wide has a scale of
  // about 0.85, which gives insets of about 10 at the sides and 12 at the ends.
  float scale = size.x / 61.0f;
  engine::RectTransform& inside = engine::MakeRect(tube.object(), "Inside");
  inside.Stretch({12.0f * scale, 14.0f * scale, 12.0f * scale, 14.0f * scale});
  engine::RectTransform& mask = engine::MakeRect(inside.object(), "Mask");
  mask.Stretch();
  // With the pivot at the bottom edge the mask grows upwards only.
  mask.SetPivot({0.5f, 0.0f});
  mask.object().Add<engine::RectMask>();
  engine::Image& fill = engine::MakeImage(mask.object(), "coloring/col_gift_bar_fill", "Fill");
  fill.SetType(engine::ImageType::Sliced);
  fill.rect().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  fill.rect().SetPivot({0.5f, 0.0f});
  fill.rect().SetAnchoredPosition({0.0f, 0.0f});
  // This is the inside's full height: the tube's height less the two end insets of 14, which make
  // the 28.
  fill.rect().SetSizeDelta({0.0f, size.y - 28.0f * scale});
  fill.SetRaycastTarget(false);
  // The caller supplies the timing and the labels; the two rectangles exist only now, so they are
  // filled in here.
  wiring.maskRect = mask;
  wiring.backgroundRect = inside;
  auto& bar = tube.object().Add<ImageProgressBar>(std::move(wiring));
  // The mask is stretched, so its size is relative to the inside; taking away the inside's whole
  // height leaves zero. For a tube 230 high that is about -206. This must use the same height as
  // the fill, or the bar would not start empty.
  mask.SetSizeDelta({0.0f, -(size.y - 28.0f * scale)});
  return bar;
}

// Plain pointers to objects that live in the scene; they carry the card and its button from
// AddGift to the wiring in BuildColoringAlbum.
struct Gift {
  Object* card = nullptr;
  Object* button = nullptr;
};

/// The gift card (waiting behind its countdown until it can be opened), the gift button, and the
/// question a tap on a waiting card asks: a short video for a fifth less wait.
Gift AddGift(Object& ui, Object& book, float seconds) {
  Gift out;
  // The card lives beside the book until the grid takes it into its first place.
  engine::Image& card = engine::MakeImage(ui, "coloring/col_gift_card", "Gift Card");
  card.SetPreserveAspect(true);
  card.rect().SetSizeDelta(kPlace);
  // The opened look covers the whole card and starts hidden. It is given to the countdown as its
  // expired object and takes no taps, so they still reach the card's button.
  Object& ready = card.object().CreateChild("Ready");
  ready.Add<engine::RectTransform>().Stretch();
  ready.Add<engine::Image>(engine::Image::Settings{.sprite = "coloring/col_gift_card_expired", .preserveAspect = true, .raycastTarget = false});
  ready.SetActive(false);
  engine::Label& clock = engine::MakeLabel(card.object(), "", {.size = 34, .color = engine::Color::Hex(0x3B2C4A)}, "Clock");
  // Places on the card are measured on its art and multiplied by kCardScale, about 0.83, so the
  // clock sits about 91 units below the middle. The tube below is converted in the same way, to
  // about 50 by 255.
  clock.rect().CentreOn(Anchor::Centre, {0.0f, -110.0f * kCardScale});
  clock.rect().SetSizeDelta({260.0f, 50.0f});
  clock.SetRaycastTarget(false);
  auto& bar = MakeCountdown(card.object(), "Countdown", glm::vec2(61.0f, 309.0f) * kCardScale,
                            {.timer = clock, .totalSeconds = seconds, .autoStart = true, .id = "gift_card", .expired = ready});
  bar.object().Get<engine::RectTransform>()->CentreOn(Anchor::Centre, {232.0f * kCardScale, 0.0f});
  out.card = &card.object();
  card.object().SetActive(false);

  engine::Button& gift = engine::MakeButton(book, "coloring/col_button_gift", nullptr, "Gift");
  gift.rect().CentreOn(Anchor::TopRight, {-70.0f, -70.0f});
  out.button = &gift.object();
  // Hidden until the book is built and knows whether a card is to come.
  gift.object().SetActive(false);

  // The question: the wait now, an arrow, the wait after a video; the video button under them.
  auto& popup = engine::MakePopup(ui, "Gift Question", engine::PopupLook{.size = {620.0f, 560.0f}});
  Object& window = popup.window();
  engine::Image& picture = engine::MakeImage(window, "coloring/col_gift_card", "Gift");
  picture.SetPreserveAspect(true);
  picture.rect().SetSizeDelta({200.0f, 166.0f});
  picture.rect().CentreOn(Anchor::Top, {0.0f, -130.0f});
  picture.SetRaycastTarget(false);
  glm::vec2 tube{52.0f, 230.0f};
  // The two tubes in the question have no id and do not start by themselves. They only picture the
  // wait, while the card's own bar does the counting.
  auto& before = MakeCountdown(window, "Now", tube, {.totalSeconds = seconds, .autoStart = false});
  before.object().Get<engine::RectTransform>()->CentreOn(Anchor::Centre, {-190.0f, -10.0f});
  auto& after = MakeCountdown(window, "After", tube, {.totalSeconds = seconds, .autoStart = false});
  after.object().Get<engine::RectTransform>()->CentreOn(Anchor::Centre, {190.0f, -10.0f});
  engine::Image& arrow = engine::MakeImage(window, "ui/button_arrow_right", "Arrow");
  arrow.rect().CentreOn(Anchor::Centre, {0.0f, -40.0f});
  arrow.SetRaycastTarget(false);
  // The question gets the card's real bar along with the two pictures of it, since the wait to be
  // shortened is the card's.
  auto& question = popup.object().Add<WatchVideoToSkipPopup>(WatchVideoToSkipPopup::Settings{
      .giftCardProgressBar = bar,
      .fromProgressBar = before,
      .toProgressBar = after,
      .onRewardedClip = foundation::LoadClip("prize"),
      .onShowupClip = foundation::LoadClip("pop")});
  Ref<WatchVideoToSkipPopup> questionRef(question);
  engine::Button& video = engine::MakeButton(window, "ui/button_advert", nullptr, "Video");
  video.rect().CentreOn(Anchor::Bottom, {0.0f, 90.0f});
  video.OnClick.Add(question, [questionRef] { questionRef.IfAlive([](WatchVideoToSkipPopup& q) { q.RewardedVideoClicked(); }); });
  // A tap while the card is still waiting asks the question. The action for a card that is ready
  // needs the grid, which does not exist yet, so BuildColoringAlbum sets it later.
  bar.SetOnInactiveClick([questionRef] { questionRef.IfAlive([](WatchVideoToSkipPopup& q) { q.ShowPopup(); }); });
  Ref<ImageProgressBar> barRef(bar);
  // The button passes every tap to the bar, which chooses between the inactive and the active
  // action.
  card.object().Add<engine::Button>(engine::Button::Settings{.sound = ""}).OnClick.Add(bar, [barRef] {
    barRef.IfAlive([](ImageProgressBar& b) { b.OnClick(); });
  });
  return out;
}

void AddBackdrop(Scene& s) {
  foundation::AddCamera(s, 0.0f, engine::Color::Hex(0xE9DDF5));
  // Wall and floor share a layer and a position; the floor has the higher order, so it is drawn
  // over the wall.
  foundation::AddSprite(s, nullptr, "Wall", "artschool/as_wall", "Background", 0, {0.0f, -5.4f});
  foundation::AddSprite(s, nullptr, "Floor", "artschool/as_floor", "Background", 1, {0.0f, -5.4f});
}

// The scroll view and the dots' handler, kept for the grid, which is added to the same object as
// the view and needs both.
struct Book {
  engine::ScrollView* pages = nullptr;
  foundation::AlbumTogglesHandler* toggles = nullptr;
};

// One step of the paged view is as wide as the grid, so each swipe turns one whole spread. Grid
// and dots are children of the book and share its scale.
Book AddBook(Object& ui) {
  engine::Image& book = engine::MakeImage(ui, "coloring/col_album_book", "Book");
  book.rect().CentreOn(Anchor::Centre, kBookAt);
  book.transform().SetLocalScale(kBookScale);
  book.SetRaycastTarget(false);
  engine::ScrollView& pages = engine::MakeScrollView(book.object(), kGridSize,
                                                     {.horizontal = true, .vertical = false, .paged = true, .pageSize = kGridSize.x},
                                                     "Pages");
  pages.rect().CentreOn(Anchor::Centre, kGridAt);
  // The row fits its width to its children, so the content widens as pages are added to it.
  pages.content()->object().Add<engine::HorizontalLayout>(engine::RowLayout::Settings{.fitWidth = true});
  engine::RectTransform& dots = engine::MakeRect(book.object(), "PageDots");
  dots.Place(Anchor::Bottom, kDotsAt, glm::vec2(0.0f));
  dots.object().Add<engine::HorizontalLayout>(
      engine::RowLayout::Settings{.spacing = kDotGap, .childAlignment = Anchor::Centre, .fitWidth = true, .fitHeight = true});
  // The pagination is made before the toggles because their settings refer to it.
  auto& pagination = dots.object().Add<foundation::PaginationManager>(foundation::PaginationManager::Settings{.scrollView = pages});
  auto& toggles = pages.object().Add<foundation::AlbumTogglesHandler>(
      foundation::AlbumTogglesHandler::Settings{.paginationManager = pagination, .toggleTemplate = MakePageDot});
  return {&pages, &toggles};
}

// A half-transparent shade stretched over the whole canvas, with the loading picture on top. The
// panel component sits on their parent and is given both, so it can switch them separately.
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

// Kept outside the unnamed namespace so that other scene builders can call it too.
void AddColouringServices(Scene& s) {
  foundation::MakeSoundManager(s);
  foundation::MakeUserIconsInfo(s);
}

// The album as it is in play: all six pictures have a place in the order and the wait is the full
// hour. The other overload takes a different gift setup.
void BuildColoringAlbum(Scene& s) { BuildColoringAlbum(s, AlbumGift{.imagesOrder = kFullOrder, .seconds = kGiftWait}); }

void BuildColoringAlbum(Scene& s, const AlbumGift& giftCard) {
  AddColouringServices(s);
  // An advert wrapper is added only when adverts are wanted and none exists, so coming back to the
  // album does not make a second one.
  if (giftCard.adverts && !foundation::AdWrapper::Instance()) s.Create("Ad Wrapper").Add<foundation::AdWrapper>();
  AddBackdrop(s);
  engine::Canvas& canvas = engine::MakeCanvas(s, "Canvas", engine::Canvas::Settings{.sortingOrder = 10});
  Object& ui = canvas.object();
  Book book = AddBook(ui);
  minigames::CoinFrame& coins = minigames::MakeCoinFrame(ui);
  minigames::GameView& view = minigames::MakeGameView(ui);
  // The view may have no home button, in which case the result view is given null.
  engine::Object* home = view.home() ? &view.home()->object() : nullptr;
  minigames::ResultView& result = minigames::MakeResultView(ui, &coins, home);
  // The scroll view's parent is the book, so the gift button hangs on the book's corner and scales
  // with it. The canvas object stands in if there is no parent.
  Gift gift = AddGift(ui, book.pages->object().parent() ? *book.pages->object().parent() : ui, giftCard.seconds);
  engine::RectTransform& friendPlace = engine::MakeRect(ui, "Friend Place");
  friendPlace.CentreOn(Anchor::BottomLeft, kFriendAt);
  friendPlace.SetSizeDelta({180.0f, 180.0f});
  // Added after the book, the gift and the result view, so that it comes later than them among the
  // canvas's children.
  AddLoadingCover(ui);
  s.Create("Input").Add<minigames::InputController>(minigames::InputController::Settings{.graphicRaycaster = canvas});
  s.Create("Installer").Add<minigames::MiniGameInstaller>(coins);
  s.Create("Scenes").Add<foundation::SceneController>(
      foundation::SceneController::Settings{.nextScene = kColoringScene, .previousScene = foundation::kTownScene});
  s.Create("Start").Add<Coloring::StartSceneController>();
  // Made without a page template, so the handler loads and saves the records here but builds no
  // page entries.
  s.Create("Records").Add<ColoringPagesHandler>();
  // Must exist before the grid, whose settings refer to it.
  auto& album = s.Create("Album").Add<ColoringBookController>(
      ColoringBookController::Settings{.coinFrame = coins, .homeButton = view.home(), .resultView = result, .gameView = view});
  auto& grid = book.pages->object().Add<ImagesGrid>(ImagesGrid::Settings{.scroll = *book.pages,
                                                                        .toggles = *book.toggles,
                                                                        .scrollImageTemplate = MakePageButton,
                                                                        .characterPosition = friendPlace,
                                                                        .giftCardObject = *gift.card,
                                                                        .giftCardControlButton = *gift.button,
                                                                        .imagesOrderStr = giftCard.imagesOrder,
                                                                        .bookController = album,
                                                                        .giftButtonClickClip = foundation::LoadClip("gift_click"),
                                                                        .giftFlipClip = foundation::LoadClip("card_flip"),
                                                                        .toggleClick = foundation::LoadClip("toggle_click")});
  Ref<ImagesGrid> gridRef(grid);
  gift.button->Get<engine::Button>()->OnClick.Add(grid, [gridRef] { gridRef.IfAlive([](ImagesGrid& g) { g.GiftButtonClicked(); }); });
  if (auto* bar = gift.card->GetInChildren<ImageProgressBar>(true)) {
    // Completes the card's pair of actions: ready cards go to the grid, waiting ones to the
    // question set in AddGift.
    bar->SetOnActiveClick([gridRef] { gridRef.IfAlive([](ImagesGrid& g) { g.GiftCardClicked(); }); });
  }
}

void RegisterScenes(engine::Engine& e) {
  // BuildColoringAlbum has two overloads, so its bare name would be ambiguous here; the lambda
  // picks the one that takes only the scene.
  e.RegisterScene(kColoringAlbum, [](engine::Scene& s) { BuildColoringAlbum(s); });
  e.RegisterScene(kColoringScene, BuildColoringScene);
}

}  // namespace coloring
