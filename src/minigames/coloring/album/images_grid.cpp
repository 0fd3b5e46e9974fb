/*
 * Builds the album's book and runs the gift card that covers a picture on its first page.
 * CreatePages waits for the icons, keeps the friend's pages that have outline art and fills the
 * scroll view with grid pages; OnPagesGenerationComplete lays them out, opens the stored page and
 * raises OnGameLoaded for ColoringBookController. The gift goes through InitGiftControls,
 * GiftButtonClicked, MoveImages and ShowGiftCard, then GiftCardClicked and CardAnimationCleanup.
 * These steps share the child order of the first page: once placed, the card is child 0 and the
 * hidden picture child 1.
 */
#include "minigames/coloring/album/images_grid.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/services/analytics_logger.h"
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
#include "minigames/coloring/album/image_progress_bar.h"
#include "minigames/coloring/album/scroll_image.h"

namespace coloring {

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the subtraction is unsigned and would wrap round for a text
  // shorter than its ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Without(std::string text, const std::string& part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
  return text;
}

/// The friend's head from the cast sheet, peeking round the book's corner.
engine::Template FigureOf(std::string who) {
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold. "Tibbet" leads to the sprite cast/tibbet_head, and an empty name to an
  // empty template, which GenerateCharacter skips.
  std::transform(who.begin(), who.end(), who.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (who.empty()) return {};
  return [sprite = "cast/" + who + "_head"](engine::Object& root) {
    root.Add<engine::RectTransform>();
    root.Add<engine::Image>(engine::Image::Settings{.sprite = sprite, .preserveAspect = true, .raycastTarget = false});
  };
}

}  // namespace

std::vector<IconTexture> ColoringIcons(const std::string& folder) {
  std::vector<IconTexture> out;
  for (const std::string& file : engine::Assets().List(folder, "*_icon.png")) {
    // With no slash in the path, find_last_of gives npos and npos + 1 wraps to 0, so a bare file
    // name is kept whole. Dropping four characters takes off ".png": pictures/cat_icon.png becomes
    // cat_icon.
    std::string name = file.substr(file.find_last_of('/') + 1);
    name = name.substr(0, name.size() - 4);
    out.push_back({name, folder + "/" + name + ".png"});
  }
  // Sorted by name, so the result does not depend on the order in which the files were listed.
  std::sort(out.begin(), out.end(), [](const IconTexture& a, const IconTexture& b) { return a.name < b.name; });
  return out;
}

void ImagesGrid::Construct(foundation::SaveSystem& save) { saveSystem = save; }

const ColoringPagesData& ImagesGrid::coloringPagesData() const {
  // Data given in the settings takes the place of the shipped set.
  return settings.coloringPagesData ? *settings.coloringPagesData : ColoringPagesData::Shipped();
}

void ImagesGrid::OnSceneStart() { StartRoutine(CreatePages(true)); }

engine::Routine ImagesGrid::GenerateColoringPages() {
  // SetImageSprite asks UserIconsInfo before it turns to the stock icons. Filling the book before
  // the child's own icons are loaded could show the stock picture for a page already coloured.
  co_await engine::WaitUntil{[] { return foundation::UserIconsInfo::Instance().Loaded(); }};
  iconsTextures = ColoringIcons("pictures");
  // CreatePages waits on this flag, so it is set only once iconsTextures is filled.
  coloringPagesGenerated = true;
}

void ImagesGrid::SetImageSprite(engine::Image& image, const std::string& imageName) {
  // The child's own icon wins over the stock one.
  if (auto sprite = foundation::UserIconsInfo::Instance().GetIcon(imageName)) {
    image.SetSprite(sprite);
    return;
  }
  // The stock icon, drawn by the bake as the page's ink on white.
  for (const IconTexture& icon : iconsTextures) {
    // Both endings are taken off before comparing, so cat_outline_icon and cat_icon each match the
    // page cat. The first match ends the search even if its file does not load, and the image then
    // keeps the sprite it had.
    if (Without(Without(icon.name, "_outline"), "_icon") != imageName) continue;
    if (auto stock = engine::Assets().LoadImage(icon.path)) {
      image.SetSprite(stock->CutSprite({0, 0, stock->width(), stock->height()}, {stock->width() * 0.5f, stock->height() * 0.5f}));
    }
    return;
  }
}

engine::RectTransform& ImagesGrid::CreatePage(engine::RectTransform& parent, glm::vec2 cellSize, glm::vec2 spacing, bool addToParent) {
  engine::Object& page = addToParent ? parent.object().CreateChild("page") : scene().Create("page");
  auto& rect = page.Add<engine::RectTransform>();
  // Each page is as large as the scroll view's visible area, so one page fills the view. The fixed
  // column count makes the grid break its rows after colsPerPage pictures.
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
  // Started as a routine of its own; the wait below holds this one back until the icons are
  // listed.
  StartRoutine(GenerateColoringPages());
  co_await engine::WaitUntil{[this] { return coloringPagesGenerated; }};
  // Looks in the scene when Construct has not supplied the save; with none there either, the album
  // opens for Tibbet.
  if (!saveSystem) saveSystem = scene().FindObjectOfType<foundation::SaveSystem>(true);
  character = saveSystem ? saveSystem->userData.gameData.gameCharacter : foundation::CharactersName::Tibbet;
  // Without a row the routine ends here: no page is built, done stays unset and OnGameLoaded is
  // not raised.
  const ArtSchool::CharacterData* row = coloringPagesData().Row(character);
  if (!row) {
    engine::log::Error("the colouring album has no pages for {}", foundation::Name(character));
    co_return;
  }
  GenerateCharacter(settings.characterTemplate ? settings.characterTemplate : FigureOf(row->characterTemplate));
  // Pages whose pictures are not in this build cannot be opened; they are left out of the book.
  std::vector<std::string> shipped = engine::Assets().List(settings.resourcesFolder, "*_outline.png");
  for (const ColoringPage& page : row->pages) {
    // The slash in the first test keeps the page cat from matching bigcat_outline.png; the second
    // test covers a listing that gives bare file names.
    bool drawn = std::any_of(shipped.begin(), shipped.end(), [&](const std::string& f) { return EndsWith(f, "/" + page.pageId + "_outline.png") || f == page.pageId + "_outline.png"; });
    if (drawn) coloringPages.push_back(page);
  }
  imageCount = static_cast<int>(coloringPages.size());
  // images runs parallel to coloringPages, index for index. An entry whose button has no picture
  // slot stays null.
  images.assign(static_cast<size_t>(imageCount), nullptr);
  engine::ScrollView& view = *settings.scroll;
  glm::vec2 size = view.rect().size();
  // The share of the view each picture gets, gaps included: a view of 900 by 600 with 3 columns
  // and 2 rows gives 300 by 300.
  glm::vec2 unit(size.x / static_cast<float>(settings.colsPerPage), size.y / static_cast<float>(settings.rowsPerPage));
  int perPage = settings.colsPerPage * settings.rowsPerPage;
  // The inner loop moves index on, so a new page is made only while pictures remain: 14 pictures
  // at 6 to a page make pages of 6, 6 and 2.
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
      // These sizes replace the ones CreatePages passed in. For a share of 300 the cell is 270 and
      // the gap 30, so three columns take 3 * 270 + 2 * 30 = 870 of a 900 wide view.
      look.cellSize = unit - 0.1f * unit;
      look.spacing = 0.1f * unit;
      grid->Set(look);
    }
  }
  if (auto* toggles = settings.toggles.get()) {
    // Needs the pages in place, and must come before the loop below, which subscribes to the
    // toggles it builds.
    toggles->BuildToggles();
    // A tapped page dot turns the book with a click.
    engine::Ref<ImagesGrid> self(this);
    for (const auto& t : toggles->toggles()) {
      if (auto* toggle = t.get()) {
        toggle->OnValueChanged.Add(*this, [self](bool on) {
          if (on) self.IfAlive([](ImagesGrid& g) { g.PaginationToggleChanged(true); });
        });
      }
    }
  }
  std::string who(foundation::Name(character));
  int start = engine::Prefs::GetInt(who + "_page_index", 0);
  // The stored index may come from a longer book: 5 in a book of 3 pages opens index 2. With no
  // pages the inner max keeps the upper bound at 0, as std::clamp needs a bound not below the
  // lower one.
  view.GoToPage(std::clamp(start, 0, std::max(0, view.pageCount() - 1)), false);
  // InitGiftControls compares the size of this list with the number of pictures, so the list is
  // made first.
  GenerateImagesOrderList();
  InitGiftControls();
  done = true;
  // Raised last, so that StartGame runs with the pages, the start page and the gift card already
  // set up.
  if (auto* book = ColoringBookController::Instance()) book->OnGameLoaded(character);
}

void ImagesGrid::GenerateCharacter(const engine::Template& figure) {
  if (!figure || !settings.characterPosition) return;
  // The figure becomes a sibling of the marker and takes over its placement, from the rect
  // settings where it has a RectTransform and from the world of plain positions otherwise.
  engine::Object& copy = scene().Instantiate(figure, "Character", settings.characterPosition->object().parent());
  if (auto* rect = copy.Get<engine::RectTransform>()) {
    rect->Set(settings.characterPosition->settings());
  } else {
    copy.transform().SetPosition(settings.characterPosition->transform().position());
  }
}

void ImagesGrid::PaginationToggleChanged(bool toggleClick) {
  if (!toggleClick) return;
  // Only the toggle that is both selected and on turns the page; a change on any other toggle is
  // ignored. Its sibling index serves as the page number, so the dots must stand in page order
  // under their parent.
  engine::Object* selected = engine::Input::SelectedObject();
  auto* toggle = selected ? selected->Get<engine::Toggle>() : nullptr;
  if (!toggle || !toggle->isOn()) return;
  foundation::SoundManager::Instance().PlaySound(settings.toggleClick, true);
  settings.scroll->GoToPage(selected->siblingIndex());
}

void ImagesGrid::CopyRecTransform(engine::Object& from, engine::Object& to) {
  auto* a = from.Get<engine::RectTransform>();
  auto* b = to.Get<engine::RectTransform>();
  // Without a RectTransform on both sides nothing is copied.
  if (!a || !b) return;
  b->Set(a->settings());
  b->transform().SetLocalPosition(a->transform().localPosition());
}

std::vector<engine::Object*> ImagesGrid::GridPages() const {
  std::vector<engine::Object*> out;
  engine::Object& content = settings.scroll->content()->object();
  for (size_t i = 0; i < content.childCount(); ++i) {
    // Other children of the content are passed over, so index 0 of the result is the first real
    // page of the book.
    if (content.child(i).Get<engine::GridLayout>()) out.push_back(&content.child(i));
  }
  return out;
}

ImageProgressBar* ImagesGrid::giftCardBar() const {
  auto* card = settings.giftCardObject.get();
  return card ? card->GetInChildren<ImageProgressBar>(true) : nullptr;
}

void ImagesGrid::GenerateImagesOrderList() {
  std::string text = Without(settings.imagesOrderStr, settings.imagesPrefix);
  std::istringstream parts(text);
  std::string part;
  imagesOrder.clear();
  while (std::getline(parts, part, ' ')) {
    if (part.empty()) continue;
    int n = std::stoi(part);
    // Repeats are dropped because the length of the list is what counts later: with the prefix
    // "img_", "img_3 img_1 img_3" gives 3 and 1.
    if (std::find(imagesOrder.begin(), imagesOrder.end(), n) == imagesOrder.end()) imagesOrder.push_back(n);
  }
}

void ImagesGrid::InitGiftControls() {
  auto* button = settings.giftCardControlButton.get();
  auto* card = settings.giftCardObject.get();
  // Every picture has its place in the order: there is nothing to hide behind a card.
  if (imagesOrder.size() >= images.size()) {
    if (button) button->SetActive(false);
    if (card) card->SetActive(false);
    return;
  }
  ImageProgressBar* bar = giftCardBar();
  std::vector<engine::Object*> pages = GridPages();
  if (!card || !bar || pages.empty() || pages.front()->childCount() == 0) return;
  engine::Object& first = *pages.front();
  // Held by reference before the card joins the page; after the card takes index 0 this picture is
  // child 1.
  engine::Object& hidden = first.child(0);
  // The places of the first page, as its pictures stand before the first one is hidden.
  firstPagePlaces_.clear();
  for (size_t i = 0; i < first.childCount(); ++i) {
    if (auto* rect = first.child(i).Get<engine::RectTransform>()) firstPagePlaces_.push_back(rect->anchoredPosition());
  }
  if (button) button->SetActive(false);
  // The card has not started yet (it waits hidden): its kept wait is read here.
  bar->RefreshStatus(false);
  // IDLE means no wait is under way, so the gift's entrance plays after a short delay. A wait that
  // is running or over skips it, and the card goes straight into the first place.
  if (bar->TimerStatus == ImageProgressBar::Status::IDLE) {
    engine::Ref<ImagesGrid> self(this);
    engine::tween::DelayedCall(kGiftButtonDelay, [self] { self.IfAlive([](ImagesGrid& g) { g.GiftButtonClicked(); }); }).Owner(object());
    card->SetActive(false);
  } else {
    card->SetParent(&first);
    card->SetSiblingIndex(0);
    // Drawn for its place in the book, as big as the pictures beside it.
    card->transform().SetLocalScale(glm::vec3(1.0f));
    card->SetActive(true);
  }
  hidden.SetActive(false);
}

void ImagesGrid::GiftButtonClicked() {
  foundation::AnalyticsLogger::LogEvent("buttons", "id", "gift");
  foundation::SoundManager::Instance().PlaySound(settings.giftButtonClickClip, true);
  engine::ScrollView& view = *settings.scroll;
  // The card is about to appear on the first page, so the book jumps there without a slide.
  view.GoToPage(0, false);
  view.SetNormalizedPosition({0.0f, view.normalizedPosition().y});
  if (auto* button = settings.giftCardControlButton.get()) {
    if (button->Get<engine::RectTransform>()) {
      // The tween can outlive the button, so its steps go through a Ref that is checked on each
      // use.
      engine::Ref<engine::Object> buttonRef(*button);
      engine::tween::To(
          *button, [buttonRef] { return buttonRef ? buttonRef->Get<engine::RectTransform>()->sizeDelta() : glm::vec2(0.0f); },
          [buttonRef](glm::vec2 v) { buttonRef.IfAlive([v](engine::Object& b) { b.Get<engine::RectTransform>()->SetSizeDelta(v); }); },
          glm::vec2(0.0f), kGiftButtonShrink)
          .OnComplete([buttonRef] { buttonRef.IfAlive([](engine::Object& b) { b.SetActive(false); }); });
    } else {
      button->SetActive(false);
    }
  }
  engine::Ref<ImagesGrid> self(this);
  engine::tween::DelayedCall(kGiftButtonDelay, [self] { self.IfAlive([](ImagesGrid& g) { g.MoveImages(); }); }).Owner(object());
}

void ImagesGrid::MoveImages() {
  std::vector<engine::Object*> pages = GridPages();
  if (pages.empty()) return;
  const int n = settings.colsPerPage * settings.rowsPerPage;
  auto shown = [](const engine::Object& page) {
    int count = 0;
    // Hidden pictures take no place in the count. With 6 places and the first picture hidden, 5
    // are shown.
    for (size_t i = 0; i < page.childCount(); ++i) count += page.child(i).activeSelf() ? 1 : 0;
    return count;
  };
  // The card takes a place of the first page: a page left with more pictures than places hands
  // its last one on to the next.
  for (size_t i = 0; i + 1 < pages.size(); ++i) {
    // The extra 1 on the first page is the card: 5 shown + 1 - 6 = 0 moves nothing, while 6 shown
    // would hand one picture on. Going from front to back lets a picture pushed onto a full page
    // push that page's last one further.
    int over = shown(*pages[i]) + (i == 0 ? 1 : 0) - n;
    for (; over > 0 && pages[i]->childCount() > 0; --over) {
      engine::Object& last = pages[i]->child(pages[i]->childCount() - 1);
      last.SetParent(pages[i + 1]);
      last.SetSiblingIndex(0);
    }
  }
  engine::Object& first = *pages.front();
  // The grid would put the pictures back in its own cells while the tweens below move them, so it
  // is switched off first.
  if (auto* grid = first.Get<engine::GridLayout>()) grid->SetEnabled(false);
  engine::Object& lastPage = *pages.back();
  // The last page has no neighbour to hand its surplus to, so it gets a new page with the same
  // cell size and spacing.
  if (shown(lastPage) > n) {
    auto* grid = lastPage.Get<engine::GridLayout>();
    engine::RectTransform& page = CreatePage(*settings.scroll->content(), grid->settings().cellSize, grid->settings().spacing, true);
    engine::Object& moved = lastPage.child(lastPage.childCount() - 1);
    moved.SetParent(&page.object());
    moved.SetSiblingIndex(0);
    settings.scroll->SetEnabled(false);
    settings.scroll->SetEnabled(true);
  }
  // The first page's pictures each move one place on, the first place left for the card.
  int j = 0;
  for (size_t i = 0; i < first.childCount(); ++i) {
    engine::Object& button = first.child(i);
    if (!button.activeSelf() || !button.Get<ScrollImage>()) continue;
    // The places were taken with the first picture still showing. With 6 places, the 5 pictures
    // shown go from places 0 to 4 to places 1 to 5, and place 0 is left free.
    size_t place = static_cast<size_t>(j + 1);
    if (place < firstPagePlaces_.size() && j + 1 < n) {
      engine::tween::AnchorMove(*button.Get<engine::RectTransform>(), firstPagePlaces_[place], kMoveSeconds);
    }
    ++j;
  }
  ShowGiftCard(first);
}

void ImagesGrid::ShowGiftCard(engine::Object& parent) {
  auto* card = settings.giftCardObject.get();
  // Child 0 is the hidden picture and child 1 the first shown one; with fewer than two children
  // there is no placement to copy.
  if (!card || parent.childCount() < 2) return;
  // The card takes the first place, the one the first shown picture is leaving.
  CopyRecTransform(parent.child(1), *card);
  // The copied position belongs to a picture already told to move, so the first recorded place is
  // set over it.
  if (auto* rect = card->Get<engine::RectTransform>(); rect && !firstPagePlaces_.empty()) rect->SetAnchoredPosition(firstPagePlaces_.front());
  card->SetParent(&parent);
  card->SetSiblingIndex(0);
  card->SetActive(true);
  glm::vec3 scale(1.0f);
  // The card starts flat at zero size, so nothing of it shows during the delay before it grows.
  card->transform().SetLocalScale(glm::vec3(0.0f, 0.0f, scale.z));
  engine::tween::ScaleTo(card->transform(), scale, kCardGrowSeconds).Delay(kCardGrowDelay).Ease(engine::Ease::OutElastic);
  if (auto* bar = giftCardBar()) {
    bar->StartTimer();
    // Kept at once, so the card's own start finds a wait that runs.
    bar->Save();
  }
}

void ImagesGrid::GiftCardClicked() {
  foundation::AnalyticsLogger::LogEvent("gift_card_clicked");
  foundation::SoundManager::Instance().PlaySound(settings.giftFlipClip, true);
  std::vector<engine::Object*> pages = GridPages();
  auto* card = settings.giftCardObject.get();
  if (!card || pages.empty() || pages.front()->childCount() < 2) return;
  engine::Ref<engine::Object> cardRef(*card);
  // The card is child 0, which leaves the hidden picture at child 1.
  engine::Ref<engine::Object> pictureRef(pages.front()->child(1));
  // A second tap during the turn would start another flip on the same card.
  if (auto* button = card->Get<engine::Button>()) button->SetInteractable(false);
  // A turn about the upright axis, seen flat: the card narrows to its edge, the picture widens from
  // its own.
  engine::tween::ScaleX(card->transform(), 0.0f, kFlipSeconds).OnComplete([cardRef, pictureRef] {
    if (!cardRef || !pictureRef) return;
    // The picture takes the card's placement before it is shown, so the two halves of the turn
    // happen in the same spot. Its width starts at 0 and grows back to 1.
    CopyRecTransform(*cardRef, *pictureRef);
    cardRef->SetActive(false);
    pictureRef->SetActive(true);
    glm::vec3 s = pictureRef->transform().localScale();
    pictureRef->transform().SetLocalScale({0.0f, s.y, s.z});
    engine::tween::ScaleX(pictureRef->transform(), 1.0f, kFlipSeconds);
  });
  engine::Ref<ImagesGrid> self(this);
  engine::tween::DelayedCall(kCleanupDelay, [self] { self.IfAlive([](ImagesGrid& g) { g.CardAnimationCleanup(); }); }).Owner(object());
}

void ImagesGrid::CardAnimationCleanup() {
  std::vector<engine::Object*> pages = GridPages();
  auto* card = settings.giftCardObject.get();
  if (!card || pages.empty() || pages.front()->childCount() < 2) return;
  engine::Object& picture = pages.front()->child(1);
  // Sets the end state outright, whatever point the flip has reached: the picture in the card's
  // place at full size and unturned, the card hidden.
  CopyRecTransform(*card, picture);
  picture.SetActive(true);
  card->SetActive(false);
  picture.transform().SetLocalScale(glm::vec3(1.0f));
  picture.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Stores the full wait again, so the next time the album opens InitGiftControls finds the bar
  // IDLE and can bring in a new card.
  if (auto* bar = giftCardBar()) bar->Reset();
  int opened = ReadCount("total_opened_images", imageCount + 1);
  engine::Prefs::SetInt("total_opened_images", opened + 1);
}

}  // namespace coloring
