/*
 * Runs the classroom from the choice of a friend to the hand-off to the colouring scene, and the
 * return from it. StartGame sets the friend and the records handler, then two routines wait on
 * RecordsReady: InitUserColoringProgress decides whether a page came back coloured far enough, and
 * PrepareColoringBoards fills the easels and wires the taps. Taps go through PickPage, which saves
 * the choice and hands it to LoadColoringSceneAfterBlackScreen. The flags finishing and lost close
 * that path and stop Tick from switching the colliders back on. When the picture reaches the wall,
 * the OnPutPicOnWall handlers reveal it, score it and end the game.
 */
#include "minigames/artschool/art_school.h"

#include <algorithm>
#include <map>

#include "characters/views/multi_view_character_blueprint.h"
#include "engine/animation/armature.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/pixel_image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/audio_service.h"
#include "foundation/coloring/user_icons_info.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/artschool/art_school_utils.h"
#include "minigames/artschool/board.h"
#include "minigames/artschool/table_object.h"
#include "minigames/artschool/wall/after_coloring_gameplay.h"
#include "minigames/artschool/wall/character_hanging_picture.h"
#include "minigames/coloring/album/coloring_book_controller.h"
#include "minigames/coloring/album/scroll_image.h"
#include "minigames/coloring/records/coloring_pages_handler.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/animation/animation_controller.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/result_view.h"

namespace artschool {

namespace {

using characters::CharacterBlueprint;
using characters::MultiViewCharacterBlueprint;
using Orientation = CharacterBlueprint::Orientation;

constexpr const char* kFlows = "art_school_flows";
// The result and the end of the game are both timed from the same OnPutPicOnWall event, so
// changing one of these two delays alone shifts them against each other.
constexpr float kResultDelay = 2.0f;
constexpr float kEndDelay = 2.0f;
constexpr float kWalkDelay = 1.0f;
constexpr float kClawHintDelay = 0.5f;
constexpr float kPaintingNoiseGap = 2.0f;
constexpr float kPopupDelay = 3.0f;
constexpr float kStripDelay = 1.0f;
constexpr float kZoomedSize = 1.0f;
// The popup's panel pops in once, a tenth bigger, in a fifth of a second each way.
constexpr int kPopupPulses = 1;
constexpr float kPopupPulseScale = 1.1f;
constexpr float kPopupPulseSeconds = 0.2f;
// The strip's frame stops once it is this close to the middle of the view.
constexpr float kSnapCloseEnough = 3.0f;
constexpr float kSnapStepSeconds = 0.02f;
constexpr float kSnapSettleSeconds = 0.1f;
// Limits on width divided by height for the picture on the wall, applied in
// ShowLatestColoringPage.
constexpr float kFramePortrait = 1.0f;
constexpr float kFrameWide = 1.33f;

std::string NameOf(CharactersName c) { return std::string(foundation::Name(c)); }

// Gives null for a null object, so callers can pass a Ref's target on without a check of their
// own.
MultiViewCharacterBlueprint* ViewOf(engine::Object* o) { return o ? o->Get<MultiViewCharacterBlueprint>() : nullptr; }

}  // namespace

// Copies the list, so later changes to the caller's vector do not reach the classroom.
// InitCharacters draws every friend from this copy.
void ArtSchool::Construct(std::vector<minigames::AnimalData>& animalData) { animals = animalData; }

ArtSchool* ArtSchool::InScene(const engine::Scene& scene) { return scene.FindObjectOfType<ArtSchool>(true); }

engine::SpriteRef ArtSchool::PagePicture(const std::string& pageId) {
  // The child's thumbnail is asked for on each call, ahead of the cache, so a stock picture cached
  // earlier cannot hide a thumbnail that turns up later.
  if (auto own = foundation::UserIconsInfo::Instance().GetIcon(pageId)) return own;
  // The stock picture, the page's ink on white, read once for the run.
  static std::map<std::string, engine::SpriteRef> stock;
  if (auto it = stock.find(pageId); it != stock.end()) return it->second;
  engine::SpriteRef sprite;
  if (auto image = engine::Assets().LoadImage("pictures/" + pageId + "_icon.png")) {
    sprite = image->CutSprite({0, 0, image->width(), image->height()}, {image->width() * 0.5f, image->height() * 0.5f});
  }
  // A failed load is stored too, as a null sprite. The file is then tried only once in the run,
  // and callers have to cope with null.
  stock[pageId] = sprite;
  return sprite;
}

void ArtSchool::Init() {
  MiniGame::Init();
  if (auto* result = parts.resultView.get()) result->ResultGame.Add(*this, [this](bool done) { ExitGame(done); });
  if (auto* exit = parts.exitPopup.get()) exit->ExitGame.Add(*this, [this] { ExitGame(false); });
  if (auto* after = parts.afterColoringGameplay.get()) {
    after->OnPutPicOnWall.Add(*this, [this](engine::SpriteRef) {
      // Each hung picture adds one point to the score, with no completion callback; the result
      // follows after the delay.
      scoreChanged(1, nullptr);
      engine::tween::DelayedCall(kResultDelay, [this] {
        if (auto* achievements = parts.achievementsController.get()) achievements->CompleteAgentAchievement();
        if (auto* result = parts.resultView.get()) result->Show(parts.coinFrame ? parts.coinFrame->Coins() : 0, true);
      });
    });
  }
}

// The order matters. ChooseGameplay needs playingChar for its hint and its log entry,
// InitCharacterColoringPageData needs the mode that ChooseGameplay settles, and the routines need
// the records handler.
void ArtSchool::StartGame(CharactersName character) {
  playingChar = character;
  coloringPagesHandler = Get<coloring::ColoringPagesHandler>() ? engine::Ref<coloring::ColoringPagesHandler>(*Get<coloring::ColoringPagesHandler>())
                                                               : engine::Ref<coloring::ColoringPagesHandler>();
  characterPages.clear();
  // A page opened here is coloured as this friend's.
  if (auto* book = scene().FindObjectOfType<coloring::ColoringBookController>(true)) book->charactersName = character;
  MiniGame::StartGame(character);
  ChooseGameplay(character);
  // Sets finishing after the same wait that PrepareColoringBoards makes. That routine reads the
  // flag to choose between the finished page and a new one, so this one has to get there first.
  StartRoutine(InitUserColoringProgress());
  InitCharacterColoringPageData(character);
  StartRoutine(PrepareColoringBoards());
  StartRoutine(InitCharacters(character));
  if (auto* after = parts.afterColoringGameplay.get()) {
    after->OnPutPicOnWall.Add(*this, [this](engine::SpriteRef picture) { ShowLatestColoringPage(picture); });
    after->OnPutPicOnWall.Add(*this, [this](engine::SpriteRef picture) { EndGameAfterHangingPicture(picture); });
    after->AfterGameStart.Add(*this, [this] { SwitchOffClaw(); });
    after->AfterGameStart.Add(*this, [this] { SwitchOffReplaceObject(); });
  }
  if (soundController) {
    engine::AudioSource* source = soundController->GetMusicSource();
    // Music that is already playing is left alone, so entering the classroom does not restart it.
    if ((!source || !source->isPlaying()) && parts.music) soundController->PlayMusic(parts.music);
  }
}

void ArtSchool::ChooseGameplay(CharactersName character) {
  MiniGame::ChooseGameplay(character);
  switch (character) {
    case CharactersName::Grizzet:
    case CharactersName::Scowlox:
    case CharactersName::Lunabel:
      // These three friends have to earn their page with the claw; everyone else can tap the easel
      // or the table straight away.
      PrepareCatcherGamePlay();
      break;
    default:
      if (auto* table = parts.tableObjectScript.get()) table->DrawHalfWidth();
      mode = GameMode::Normal;
      SetHintOnBoard();
      foundation::AnalyticsLogger::LogEvent(kFlows, "single_object_" + NameOf(character), "start");
      break;
  }
}

void ArtSchool::SetHintOnBoard() {
  minigames::Helper* helper = parts.pointerHelper.get();
  engine::Object* board = parts.coloringBoards.empty() ? nullptr : parts.coloringBoards.front().get();
  if (!helper || !board) return;
  helper->FlipPointer();
  // The pointer is placed in screen space, so the easel's world position is converted first and
  // its depth dropped.
  glm::vec3 at = minigames::ScreenPointOf(board->transform().position());
  helper->SetHint(*board, minigames::Helper::HelperType::Scale, {at.x, at.y, 0.0f}, "click_on_coloring_board_" + NameOf(playingChar), true, false);
}

bool ArtSchool::PageFinished(const std::string& pageId) const {
  // Without a records handler every page counts as unfinished, so the searches below simply take
  // the first page in the list.
  return coloringPagesHandler && coloringPagesHandler->IsColoringPageCompleted(pageId, coloringSuccessPercentage);
}

const ColoringPage* ArtSchool::FirstPageContaining(const std::string& pageId) const {
  for (const ColoringPage& page : characterPages) {
    // Matches part of an id, not the whole: "cat" would find a page called "big_cat". An empty id
    // matches the first page, because an empty string is found in any string.
    if (page.pageId.find(pageId) != std::string::npos) return &page;
  }
  return nullptr;
}

// Chooses currentPage in three steps: the page this friend picked before, if it is still
// unfinished and in the list; else the first unfinished page; else, with all of them finished, a
// random one. If there are no pages at all, currentPage keeps its old value.
void ArtSchool::InitCharacterColoringPageData(CharactersName character) {
  std::string picked;
  if (coloringPagesHandler) picked = coloringPagesHandler->GetPickedPageByOwner(NameOf(character)).value_or("");
  characterPages.clear();
  for (const auto& row : parts.charactersColoringData) {
    if (row.character == character) {
      characterPages = row.pages;
      break;
    }
  }
  if (characterPages.empty()) {
    // A friend the school has no pages for paints Tibbet's.
    for (const auto& row : parts.charactersColoringData) {
      if (row.character == CharactersName::Tibbet) {
        engine::log::Info("{} has no colouring pages of its own; Tibbet's are offered", NameOf(character));
        characterPages = row.pages;
        break;
      }
    }
  }
  bool found = false;
  if (!picked.empty() && !PageFinished(picked)) {
    auto it = std::find_if(characterPages.begin(), characterPages.end(), [&](const ColoringPage& p) { return p.pageId == picked; });
    // A saved pick may belong to a list this friend no longer uses, so it counts only when the id
    // is found among the current pages.
    if (it != characterPages.end()) {
      currentPage = *it;
      found = true;
    }
  }
  if (!found) {
    auto open = std::find_if(characterPages.begin(), characterPages.end(), [&](const ColoringPage& p) { return !PageFinished(p.pageId); });
    if (open != characterPages.end()) {
      currentPage = *open;
    } else if (!characterPages.empty()) {
      // The drawn number is used directly as an index, which relies on Range leaving out its upper
      // bound.
      currentPage = characterPages[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(characterPages.size())))];
    }
  }
  // Runs last because currentPage has to be settled before the claw or the table is prepared.
  if (mode == GameMode::CatchObject) PrepareClawOrTable(picked);
}

// Despite the name nothing is drawn at random: it moves to the first unfinished page in list order
// that is not the current one. With pages A, B and C, A current and B finished, it takes C. If no
// other page is open, the current one stays.
void ArtSchool::PickRandomColoringPage() {
  if (currentPage.pageId.empty()) return;
  for (const ColoringPage& page : characterPages) {
    if (!PageFinished(page.pageId) && page.pageId != currentPage.pageId) {
      currentPage = page;
      return;
    }
  }
}

bool ArtSchool::RecordsReady() const {
  // With no records handler this stays false, so the routines waiting on it never get past their
  // wait and can use the handler afterwards without a check.
  return foundation::UserIconsInfo::Instance().Loaded() && coloringPagesHandler && coloringPagesHandler->coloringPagesGenerated();
}

// Finds the record entry to show: the finished page when the friend has come back with one,
// otherwise currentPage. It also lays the page's object on the table, except in claw mode. May
// return null.
coloring::ScrollImage* ArtSchool::GetCurrentColoringPageData() {
  if (!coloringPagesHandler) return nullptr;
  coloring::ScrollImage* entry = nullptr;
  TableObject* table = parts.tableObjectScript.get();
  if (finishing) {
    DisableHint();
    entry = coloringPagesHandler->GetColoringPageByName(finishedPageId, true, coloringSuccessPercentage);
  } else {
    // In ordinary play the lookup's flag is true only once all pages are complete; the lookups for
    // a finished page and for the random fallback pass true outright.
    bool anyPage = coloringPagesHandler->IsAllColoringPagesComplete(coloringSuccessPercentage);
    entry = coloringPagesHandler->GetColoringPageByName(currentPage.pageId, anyPage, coloringSuccessPercentage);
    if (mode != GameMode::CatchObject && table) {
      const ColoringPage* lying = FirstPageContaining(currentPage.pageId);
      table->ShowObject(lying ? lying->objectRelated : std::string());
    }
  }
  if (!entry) {
    if (characterPages.empty()) {
      engine::log::Info("couldn't get random pageData.");
      return nullptr;
    }
    // Fallback when the lookup found nothing. The table has to be updated again here, or it would
    // show the object of a different page from the one on the easel. currentPage itself is not
    // changed.
    const ColoringPage& drawn = characterPages[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(characterPages.size())))];
    entry = coloringPagesHandler->GetColoringPageByName(drawn.pageId, true, coloringSuccessPercentage);
    if (mode != GameMode::CatchObject && table) table->ShowObject(drawn.objectRelated);
    if (!entry) engine::log::Info("couldn't get random pageData.");
  }
  return entry;
}

void ArtSchool::ShowPageOnBoards(coloring::ScrollImage& entry) {
  engine::SpriteRef own = foundation::UserIconsInfo::Instance().GetIcon(entry.pageId());
  engine::SpriteRef picture = own ? own : PagePicture(entry.pageId());
  for (auto& ref : parts.coloringBoards) {
    engine::Object* board = ref.get();
    // The page is child 1, so a board with fewer than two children has nowhere to show it and is
    // skipped.
    if (!board || board->childCount() < 2) continue;
    engine::Object& page = board->child(1);
    if (auto* sprite = page.Get<engine::SpriteRenderer>()) sprite->SetSprite(picture);
    // Any thumbnail is drawn to fill the easel's slot, whatever size it was saved at.
    float scale = parts.pageScale;
    // Scales by the picture's own width so that each one ends up equally wide. With a page scale
    // of 1, a sprite 5.12 wide gets 2.56 / 5.12 = 0.5 and is drawn 2.56 wide. The width test
    // avoids a division by zero.
    if (picture && picture->size().x > 0.0f) scale = parts.pageScale * kStockPictureWidth / picture->size().x;
    page.transform().SetLocalScale(scale);
  }
}

void ArtSchool::PickPage(coloring::ScrollImage* entry, float delay) {
  if (finishing || lost) return;
  if (mode == GameMode::CatchObject && !FinishedCatcherGameplay()) return;
  if (!entry || !coloringPagesHandler) return;
  // Saved under the friend's name before the scene changes. InitCharacterColoringPageData reads it
  // back on the next visit, so a half-coloured page is offered again.
  coloringPagesHandler->SavePickedPageWithOwner(NameOf(playingChar), entry->pageId(), true);
  engine::Ref<coloring::ScrollImage> page(*entry);
  // The entry is held through a Ref because the click comes only when the black screen ends; if
  // the entry has gone by then, nothing is opened.
  LoadColoringSceneAfterBlackScreen([page] { page.IfAlive([](coloring::ScrollImage& p) { p.OnClick(); }); }, delay);
}

engine::Routine ArtSchool::PrepareColoringBoards() {
  co_await engine::WaitUntil{[this] { return RecordsReady(); }};
  coloring::ScrollImage* entry = GetCurrentColoringPageData();
  if (entry) {
    engine::Ref<coloring::ScrollImage> page(*entry);
    if (!parts.coloringBoards.empty()) {
      if (auto* board = parts.coloringBoards.front().get()) {
        if (auto* clickable = board->Get<Board>()) {
          // The handlers keep a Ref and look it up at the tap. An entry that no longer exists
          // becomes null, which PickPage ignores.
          clickable->SetOnMouseClick([this, page] { PickPage(page.get(), 0.0f); });
        }
      }
    }
    if (auto* table = parts.tableObjectScript.get()) table->SetOnMouseClick([this, page] { PickPage(page.get(), 0.0f); });
    ShowPageOnBoards(*entry);
    PrepareReplaceObject();
    // Only in normal mode does the popup's button open the page, and it does so after kPopupDelay,
    // where a tap on the easel or table passes no delay.
    if (mode == GameMode::Normal) {
      if (engine::Object* popup = parts.messagePopUp.get(); popup && popup->childCount() > 0 && popup->child(0).childCount() > 0) {
        if (auto* button = popup->child(0).child(0).Get<engine::Button>()) {
          button->OnClick.Add(*this, [this, page] { PickPage(page.get(), kPopupDelay); });
        }
      }
    }
  }
  // Stands outside the test on entry, so the wall frame is prepared even when no page could be
  // found for the easel.
  if (finishing) InitColoredPageOnWall();
}

void ArtSchool::PrepareColoringBoardsEvent() { StartRoutine(PrepareColoringBoards()); }

void ArtSchool::LoadColoringSceneAfterBlackScreen(std::function<void()> onAnimationComplete, float delay) {
  DisableHint();
  engine::tween::DelayedCall(delay, [this, onAnimationComplete = std::move(onAnimationComplete)] {
    engine::Object* black = parts.blackScreen.get();
    // The page is opened by the end of this overlay's clip, so without the overlay nothing further
    // happens.
    if (!black) return;
    black->SetActive(true);
    if (engine::Object* content = parts.coloredScrollContent.get()) {
      // The strip of coloured pages is hidden through its enclosing scroll view, since the content
      // object is only the inner part.
      if (auto* view = content->GetInParent<engine::ScrollView>()) view->object().SetActive(false);
    }
    OnLoadScene();
    for (engine::Camera* camera : engine::Camera::all()) {
      engine::Ref<engine::Camera> live(*camera);
      // Every camera eases from its own present size to the same target, and each is held by a Ref
      // so that one destroyed during the zoom is skipped.
      engine::tween::Value<float>(camera->settings.orthographicSize, kZoomedSize, parts.zoomDuration, [live](float size) {
        if (auto* c = live.get()) c->settings.orthographicSize = size;
      });
    }
    // Subscribed before the clip is played, so that its end cannot be missed.
    if (auto* controller = black->Get<minigames::AnimationController>()) controller->onComplete.Add(*this, [onAnimationComplete] { onAnimationComplete(); });
    if (auto* clip = black->Get<engine::Armature>()) {
      clip->Play(kBlackScreenClip, 1);
      if (auto* shade = black->Get<engine::Image>()) {
        engine::Ref<engine::Image> live(*shade);
        engine::Color ink = shade->color();
        // The fade takes exactly as long as the clip, so the shade is fully opaque when the clip
        // ends. Only the alpha changes; the colour is the one set on the image.
        engine::tween::Value<float>(0.0f, 1.0f, clip->Duration(kBlackScreenClip), [live, ink](float a) {
          if (auto* s = live.get()) s->SetColor(engine::Color{ink.r, ink.g, ink.b, a});
        });
      }
    }
    if (playingChar == CharactersName::Tibbet) foundation::AnalyticsLogger::LogEvent(kFlows, "single_object_" + NameOf(playingChar), "complete");
  });
}

// Decides whether this visit is a return with a finished page. If so, it closes the classroom to
// taps, pays the coins and sends the friend to the wall.
engine::Routine ArtSchool::InitUserColoringProgress() {
  finishedPageId = engine::Prefs::GetString("currentColoringPage", "");
  co_await engine::WaitUntil{[this] { return RecordsReady(); }};
  coloring::ScrollImage* entry = coloringPagesHandler->GetColoringPageByName(finishedPageId, true, coloringSuccessPercentage);
  engine::Ref<coloring::ScrollImage> page = entry ? engine::Ref<coloring::ScrollImage>(*entry) : engine::Ref<coloring::ScrollImage>();
  coloredShare = coloringPagesHandler->GetColoredPageProgress(coloringSuccessPercentage);
  engine::log::Info("user finished {} of the coloring page: {}", coloredShare, finishedPageId);
  // Below the threshold the visit goes on as ordinary play; a share exactly equal to it counts as
  // finished.
  if (coloredShare < coloringSuccessPercentage) co_return;
  // Set before the colliders go off, because Tick switches them back on after a popup unless this
  // flag or lost is set.
  finishing = true;
  DisableClickableColliders();
  if (auto* coins = parts.coinFrame.get()) coins->IncreeseCoins(kCoinsForAPage);
  StopTeacherHappy();
  if (auto* after = parts.afterColoringGameplay.get()) {
    after->DisableObjs();
    // Raises the event whose handlers, added in StartGame, switch off the claw and the
    // replace-object walk.
    after->AfterGameStart();
  }
  co_await engine::Seconds{kWalkDelay};
  if (!parts.coloringBoards.empty()) {
    // The page leaves the easel just before the friend carries it off, so it is not seen in two
    // places.
    if (engine::Object* board = parts.coloringBoards.front().get(); board && board->childCount() > 1) board->child(1).SetActive(false);
  }
  engine::SpriteRef picture;
  if (auto* live = page.get()) {
    picture = PagePicture(live->pageId());
  } else if (engine::Object* frame = latestFrame.get(); frame && frame->childCount() > 0) {
    if (auto* image = frame->child(0).Get<engine::Image>()) picture = engine::Assets().FindSprite(image->spriteName());
  }
  if (engine::Object* view = mainView.get()) {
    // The picture has to be handed to the friend before the walk to the wall begins on the next
    // line.
    if (auto* hanging = view->Get<CharacterHangingPicture>()) hanging->SetPictureSprite(picture);
    if (auto* after = parts.afterColoringGameplay.get()) after->MoveAndHangPicture(ViewOf(view));
  }
}

// Seats the playing friend first, then fills the other seats with classmates drawn at random
// without repeats, at most one per frame.
engine::Routine ArtSchool::InitCharacters(CharactersName character) {
  std::vector<size_t> placed;
  if (!parts.characterPositioners.empty()) {
    auto row = std::find_if(animals.begin(), animals.end(), [&](const minigames::AnimalData& a) { return a.animalCharacter == character; });
    engine::Object* seat = parts.characterPositioners.front().get();
    if (row != animals.end() && row->animalTemplate && seat) {
      engine::Object& view = row->animalTemplate(*seat);
      view.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
      mainView = view;
      // Indices into animals that are already seated; the draw below leaves them out.
      placed.push_back(static_cast<size_t>(row - animals.begin()));
      if (auto* multi = ViewOf(&view)) multi->Turn(Orientation::Back);
      // Tells the friend where the wall frame is, which the walk with the finished picture needs.
      if (auto* hanging = view.Get<CharacterHangingPicture>(); hanging && parts.coloredPageOnWall) hanging->SetPositioner(*parts.coloredPageOnWall);
      SeatForReplaceObject(view);
    }
  }
  co_await engine::EndOfFrame{};
  engine::log::Info("calling InitCharacters ");
  for (size_t seatIndex = 1; seatIndex < parts.characterPositioners.size(); ++seatIndex) {
    std::vector<size_t> free;
    for (size_t i = 0; i < animals.size(); ++i) {
      // The playing friend is excluded by name as well as by index, so it cannot turn up as its
      // own classmate even when seat 0 stayed empty.
      if (animals[i].animalCharacter != character && std::find(placed.begin(), placed.end(), i) == placed.end()) free.push_back(i);
    }
    engine::Object* seat = parts.characterPositioners[seatIndex].get();
    if (free.empty() || !seat) continue;
    size_t drawn = free[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(free.size())))];
    if (!animals[drawn].animalTemplate) continue;
    engine::Object& view = animals[drawn].animalTemplate(*seat);
    view.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (auto* multi = ViewOf(&view)) {
      // Classmates face alternate ways by seat: seat 1 left, seat 2 right, seat 3 left.
      multi->Turn(seatIndex % 2 == 1 ? Orientation::Left : Orientation::Right);
      multi->Play("Painting", true);
    }
    placed.push_back(drawn);
    co_await engine::EndOfFrame{};
  }
  StartRoutine(RandomPaintingSounds());
}

engine::Routine ArtSchool::RandomPaintingSounds() {
  // Has no end of its own. It waits before the first sound too, so the room is quiet for the first
  // two seconds.
  while (true) {
    co_await engine::Seconds{kPaintingNoiseGap};
    if (soundController && !parts.paintingSounds.empty()) soundController->PlayRandomSound(parts.paintingSounds);
  }
}

void ArtSchool::Lose() {
  // Set before the result view appears, so that when the view closes again Tick leaves the
  // colliders off.
  lost = true;
  if (auto* result = parts.resultView.get()) result->Show(0, false);
  DisableClickableColliders();
}

void ArtSchool::EndGameAfterHangingPicture(const engine::SpriteRef&) {
  engine::tween::DelayedCall(kEndDelay, [this] { EndGame(true); });
}

void ArtSchool::SetCollidersEnabled(bool enabled) {
  for (auto& ref : parts.clickableColliders) {
    if (auto* collider = ref.get()) collider->SetEnabled(enabled);
  }
}

// Lasts only while finishing or lost is set. Without either, the next popup to close makes Tick
// switch the colliders on again.
void ArtSchool::DisableClickableColliders() { SetCollidersEnabled(false); }

void ArtSchool::DisableHint() {
  if (auto* helper = parts.pointerHelper.get()) helper->Show(false);
}

void ArtSchool::ShowPopUp(const std::string& message) {
  engine::Object* popup = parts.messagePopUp.get();
  if (!popup) return;
  if (auto* text = parts.popUpText.get()) text->SetText(message);
  popup->SetActive(true);
  if (popup->childCount() == 0) return;
  engine::Object& panel = popup->child(0);
  // The panel starts at zero size so that the animation makes it grow into view; set any later, it
  // could flash at full size first.
  panel.transform().SetLocalScale(0.0f);
  StartRoutine(ArtSchoolUtils::ObjectScaleAnimation(&panel, kPopupPulses, kPopupPulseScale, kPopupPulseSeconds));
}

void ArtSchool::BoardsClickEvents(bool enable) {
  for (auto& ref : parts.coloringBoards) {
    if (engine::Object* board = ref.get()) {
      // Touches only the easels' box colliders, separately from the clickableColliders list that
      // Tick controls.
      if (auto* box = board->Get<engine::BoxCollider2D>()) box->SetEnabled(enable);
    }
  }
}

void ArtSchool::PlaySwappingSound() {
  if (soundController && parts.swappingSound) soundController->PlaySound(parts.swappingSound);
}

// Raw presses reach the classroom's colliders under the interface, so a popup over the room keeps
// them off while it shows; the end of the game keeps them off for good.
void ArtSchool::Tick() {
  bool popupShows = (parts.exitPopup && parts.exitPopup->object().activeInHierarchy()) ||
                    (parts.resultView && parts.resultView->object().activeInHierarchy());
  // Acts only when a popup appears or disappears, so changes made to the colliders in between are
  // not overwritten every frame.
  if (popupShows == heldByPopup) return;
  heldByPopup = popupShows;
  // heldByPopup is updated even at the end of the game, but the colliders are then left as they
  // are.
  if (!finishing && !lost) SetCollidersEnabled(!popupShows);
}

// The frame on the wall.

void ArtSchool::InitColoredPageOnWall() {
  engine::Object* frame = parts.coloredPageOnWall.get();
  if (!frame || !coloringPagesHandler) return;
  coloring::ScrollImage* entry = coloringPagesHandler->GetColoringPageByName(finishedPageId, true, coloringSuccessPercentage);
  engine::Image* picture = frame->childCount() > 0 ? frame->child(0).Get<engine::Image>() : nullptr;
  if (entry && picture) {
    picture->SetSprite(PagePicture(entry->pageId()));
    picture->SetPreserveAspect(true);
  }
  // Remembers the frame for ShowLatestColoringPage, which does nothing until this has been set.
  latestFrame = *frame;
  // Only the images are switched off, not the frame object. The wall looks empty while the picture
  // is already in place, until the friend hangs it.
  if (picture) picture->SetEnabled(false);
  if (auto* own = frame->Get<engine::Image>()) own->SetEnabled(false);
}

void ArtSchool::ShowLatestColoringPage(const engine::SpriteRef& sprite) {
  engine::Object* frame = latestFrame.get();
  if (!frame) return;
  frame->SetActive(true);
  if (frame->childCount() > 0) {
    engine::Object& inside = frame->child(0);
    if (auto* picture = inside.Get<engine::Image>()) {
      picture->SetEnabled(true);
      // A null sprite keeps the picture that InitColoredPageOnWall put there.
      if (sprite) picture->SetSprite(sprite);
    }
    if (auto* fitter = inside.Get<engine::AspectFitter>(); fitter && sprite && sprite->size().y > 0.0f) {
      // Keeps the frame between square and 1.33 times as wide as high. A 4 by 2 picture has a
      // ratio of 2 and gets 1.33; a 2 by 3 picture has 0.67 and gets 1. The height test above
      // prevents a division by zero.
      float ratio = std::clamp(sprite->size().x / sprite->size().y, kFramePortrait, kFrameWide);
      engine::AspectFitter::Settings s = fitter->settings();
      s.ratio = ratio;
      fitter->Set(s);
    }
  }
  if (auto* own = frame->Get<engine::Image>()) own->SetEnabled(true);
}

}  // namespace artschool
