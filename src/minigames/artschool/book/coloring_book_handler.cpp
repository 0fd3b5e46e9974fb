/*
 * Fills the open album with one friend's pages and lets finished ones be opened again. A press
 * runs InitBook, which empties the view, opens the album, builds spreads and pictures from that
 * friend's row, and then starts RefreshLayout to settle the layout over the next frames. ShowAlbum
 * ties the album to the classroom's colliders, so one is on while the others are off.
 */
#include "minigames/artschool/book/coloring_book_handler.h"

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/album/album_toggles_handler.h"
#include "minigames/artschool/art_school.h"
#include "minigames/artschool/coloured_enough.h"
#include "minigames/coloring/album/scroll_image.h"
#include "minigames/coloring/records/coloring_pages_handler.h"

namespace artschool {

namespace {
constexpr int kPicturesASpread = 2;
constexpr double kTogglesDelay = 0.05;
}  // namespace

void ColoringBookHandler::MousePressed() {
  ArtSchool* school = settings.artSchool.get();
  // Without a school the book falls back to Tibbet, and every picture is then locked, since
  // ownBook below needs the school.
  InitBook(school ? school->currrentChar() : foundation::CharactersName::Tibbet);
}

void ColoringBookHandler::ShowAlbum(bool enable) {
  if (engine::Object* album = settings.coloringAlbum.get()) album->SetActive(enable);
  for (auto& ref : settings.clickableColliders) {
    if (auto* collider = ref.get()) collider->SetEnabled(!enable);
  }
}

void ColoringBookHandler::ClearScrollView() {
  engine::ScrollView* view = settings.scrollRect.get();
  if (!view || !view->content()) return;
  engine::Object& content = view->content()->object();
  for (size_t i = 0; i < content.childCount(); ++i) content.child(i).Destroy();
}

// The album opens before the row is looked up, so a friend without a row gets an open but empty
// book.
void ColoringBookHandler::InitBook(foundation::CharactersName who) {
  bookCharacter = who;
  if (auto* book = settings.coloringAlbumBook.get(); book && !settings.albumBG.empty()) book->SetSprite(settings.albumBG);
  ClearScrollView();
  ShowAlbum(true);
  spreads.clear();
  characterColoringPagesData.clear();
  const coloring::ArtSchool::CharacterData* row = nullptr;
  for (const auto& r : settings.charactersColoringData) {
    if (r.character == who) {
      row = &r;
      break;
    }
  }
  if (!row) return;
  characterColoringPagesData = row->pages;
  engine::ScrollView* view = settings.scrollRect.get();
  coloring::ColoringPagesHandler* records = settings.coloringPagesHandler.get();
  if (!view || !view->content() || !records) return;
  engine::Object& content = view->content()->object();
  ArtSchool* school = settings.artSchool.get();
  // Only the playing friend's own pages may be reopened; in anyone else's book the pictures are
  // just for looking at.
  bool ownBook = school && school->currrentChar() == who;
  engine::Object* spread = nullptr;
  for (size_t i = 0; i < characterColoringPagesData.size(); ++i) {
    const std::string& pageId = characterColoringPagesData[i].pageId;
    coloring::ScrollImage* entry = records->GetColoringPageByName(pageId, true, kColouredEnough);
    // A new spread starts at every even index. Five pages give Spread 1 at index 0, Spread 2 at 2
    // and Spread 3 at 4, the last with a single picture.
    if (i % kPicturesASpread == 0) {
      spread = &scene().Instantiate(settings.imagesContainerPref, "Spread " + std::to_string(i / kPicturesASpread + 1), &content);
      spread->SetActive(true);
      if (auto* grid = spread->Get<engine::GridLayout>()) spreads.emplace_back(*grid);
    }
    engine::Object& picture = scene().Instantiate(settings.imagePref, pageId, spread);
    picture.SetActive(true);
    if (auto* image = picture.Get<engine::Image>()) {
      image->SetSprite(ArtSchool::PagePicture(pageId));
      image->SetPreserveAspect(true);
    }
    auto* button = picture.Get<engine::Button>();
    // A picture without a button is still shown; it just can't be tapped.
    if (!button) continue;
    if (entry && ownBook && records->IsColoringPageCompleted(pageId, kColouredEnough)) {
      // The handler keeps a reference that can be tested, because the page's entry may be gone by
      // the time of the tap; the album then closes and nothing opens.
      engine::Ref<coloring::ScrollImage> page(*entry);
      button->OnClick.Add(*this, [this, page] {
        // Closing comes first, so the classroom's colliders are back on before the page's own
        // click runs.
        ShowAlbum(false);
        page.IfAlive([](coloring::ScrollImage& p) { p.OnClick(); });
      });
    } else {
      button->SetInteractable(false);
    }
  }
  built = true;
  StartRoutine(RefreshLayout());
}

// Switches the scroller and then each grid off for a frame and on again, so that they lay
// themselves out anew with the pictures just added. Three spreads take four frame ends, followed
// by the short wait.
engine::Routine ColoringBookHandler::RefreshLayout() {
  if (auto* snap = settings.snapScroller.get()) snap->SetEnabled(false);
  co_await engine::EndOfFrame{};
  if (auto* snap = settings.snapScroller.get()) snap->SetEnabled(true);
  for (auto& ref : spreads) {
    // The reference is read again after the wait, since the grid may be destroyed during that
    // frame.
    if (auto* grid = ref.get()) grid->SetEnabled(false);
    co_await engine::EndOfFrame{};
    if (auto* grid = ref.get()) grid->SetEnabled(true);
  }
  co_await engine::Seconds{kTogglesDelay};
  // Toggles come last, when all spreads exist and have been laid out.
  if (auto* toggles = settings.albumTogglesHandler.get()) toggles->BuildToggles();
  if (engine::Object* album = settings.coloringAlbum.get()) album->SetActive(true);
}

}  // namespace artschool
