/*
 * Builds a row of stage cells with a gift cell at its end, fills a line behind them as stages are
 * finished, and plays the gift ending after the last one. Generating comes first: it makes the
 * cells at once but leaves the line to a routine, because positions are known only after layout.
 * Moving forward or back then changes one shared stage index, and the fill follows from it. When
 * the index reaches the cell count, the ending runs as a chain of timed steps: dimming, gift
 * flight, box opening, reward, result popup. The last part builds the bar, the box and the dimmer
 * and passes them in as settings.
 */
#include "minigames/framework/progress/activity_progress_bar.h"

#include <algorithm>

#include "characters/needs/character_needs_affector.h"
#include "economy/gift/gift_box_animation_control.h"
#include "economy/rewards/reward_manager.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "foundation/save/save_system.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/progress/mini_game_gift_coins.h"
#include "minigames/framework/progress/progress_bar_element.h"
#include "minigames/framework/result_view.h"

namespace minigames {

using foundation::BuildingName;
using foundation::CharactersName;
using StageState = ProgressBarElement::StageState;

namespace {

// Stage cells and gift cell are siblings in the row, so their local x values can be compared
// directly. That holds until the gift is moved out of the row for its flight.
float LocalX(const engine::Object& o) { return o.transform().localPosition().x; }

}  // namespace

void ActivityProgressBar::Construct(economy::RewardManager& manager) { rewardManager = manager; }

void ActivityProgressBar::GenerateStages(CharactersName character, BuildingName building, int numberOfStages) {
  Generate(character, building, numberOfStages, false);
}

void ActivityProgressBar::GenerateStagesAndSkipStages(CharactersName character, BuildingName building,
                                                      int stagesToSkip, int numberOfStages) {
  GenerateStages(character, building, numberOfStages);
  // With 5 cells, 1 to 4 can be skipped; 0 or 5 leaves the bar at its start, so a skip never sets
  // off the gift. Skipped stages go through MoveToNextItem and change the friend's needs like
  // played ones.
  if (stagesToSkip < 1 || stagesToSkip >= static_cast<int>(cells.size())) return;
  for (int i = 0; i < stagesToSkip; ++i) MoveToNextItem();
}

void ActivityProgressBar::GenerateDuplicateStages(CharactersName character, BuildingName building,
                                                  int numberOfStages) {
  Generate(character, building, numberOfStages, true);
}

// Returns false when the template or the character's stage data is missing. Without a template the
// old row is left standing; without stage data the old row is already cleared and the bar stays
// empty.
bool ActivityProgressBar::Generate(CharactersName character, BuildingName building, int numberOfStages,
                                   bool duplicate) {
  building_ = building;
  character_ = character;
  if (!settings.stageTemplate) {
    engine::log::Error("Check References: ActivityProgressBar");
    return false;
  }
  // LayOut switches the row layout off when it is done, so a rebuilt bar must switch it on again
  // before new cells are placed.
  EnableRowLayout(true);
  Clear();
  const StagesByCharacter* entry = settings.stages ? settings.stages->GetStages(character) : nullptr;
  if (!entry || (duplicate && entry->stages.empty())) {
    engine::log::Error("No stages data available for this character!");
    return false;
  }

  auto* rect = Get<engine::RectTransform>();
  glm::vec2 own = rect ? rect->size() : glm::vec2(0.0f);
  int n = duplicate ? std::max(numberOfStages, 0) : static_cast<int>(entry->stages.size());
  float s = static_cast<float>(settings.spacing);
  if (auto* row = settings.stagesParent->object().Get<engine::RowLayout>()) {
    auto look = row->settings();
    look.spacing = s;
    row->Set(look);
  }
  // An empty list builds no cell, so it needs no cell size.
  float size = 0.0f;
  if (n > 0) {
    // The gaps are taken off first, the rest is shared out, and the bar's other side is the upper
    // limit. For a horizontal bar of 560 by 84 with gaps of 18, 5 cells would get (560 - 72) / 5 =
    // 97.6 and are held to 84, while 8 cells get (560 - 126) / 8 = 54.25.
    size = settings.isHorizantal ? std::min((own.x - s * (n - 1)) / n, own.y)
                                 : std::min((own.y - s * (n - 1)) / n, own.x);
  }
  // The list limits the count: asking for 8 stages with 5 listed gives 5. Duplicate mode repeats
  // the first stage as often as asked. The cell size above comes from n, so a game that uses only
  // part of its list keeps the cell size of the full list.
  int count = duplicate ? n : std::min(numberOfStages, n);
  for (int i = 0; i < count; ++i) AddCell(duplicate ? entry->stages.front() : entry->stages[i], size);

  // Made after the stage cells so that it is the row's last child; the line's width and
  // FrameAroundRow both count on that. FrameAroundRow also finds it by this name.
  if (settings.giftTemplate) giftCell = scene().Instantiate(settings.giftTemplate, "Gift", &settings.stagesParent->object());
  giftBox = settings.meshGiftObject->Get<economy::GiftBoxAnimationControl>();
  StartLayOut();
  return true;
}

void ActivityProgressBar::AddCell(const Stage& stage, float size) {
  engine::Object& o = scene().Instantiate(settings.stageTemplate, "Stage" + std::to_string(cells.size()),
                                          &settings.stagesParent->object());
  if (auto* r = o.Get<engine::RectTransform>()) r->SetSizeDelta({size, size});
  auto* cell = o.Get<ProgressBarElement>();
  // An object without a ProgressBarElement stays in the row but is not counted as a stage, since
  // the stage count is the size of cells.
  if (!cell) return;
  cell->Init(stage.name, stage.icon, StageState::NOT_FINISHED, settings.stageIconColor,
             settings.stageIconBackgroundColor, settings.stageIconBackgroundOutlineColor,
             settings.stageIconBackgroundOutlineSize);
  cell->SetState(StageState::NOT_FINISHED);
  cell->SetCheckMark(false);
  cells.emplace_back(*cell);
}

void ActivityProgressBar::EnableRowLayout(bool on) {
  if (auto* row = object().GetInChildren<engine::RowLayout>(true)) row->SetEnabled(on);
}

void ActivityProgressBar::StartLayOut() {
  // A routine on a hidden bar would never run: a bar built hidden lays itself out when shown.
  if (!object().activeInHierarchy()) {
    layoutPending = true;
    return;
  }
  layoutPending = false;
  StartRoutine(LayOut());
}

// Runs on every activation; the pending flag keeps a bar that is already laid out from doing it
// again.
void ActivityProgressBar::OnActivated() {
  if (layoutPending) StartLayOut();
}

// The order matters: the row is placed, the frame ends, the line is measured from the cells, and
// the fill is worked out from the same positions. The row layout goes off last, so the cells stay
// put when the gift later leaves the row.
engine::Routine ActivityProgressBar::LayOut() {
  if (auto* row = settings.stagesParent->object().Get<engine::LayoutGroup>()) row->RebuildNow();
  co_await engine::EndOfFrame{};
  SetupProgressLine();
  UpdateProgressLineProgress();
  EnableRowLayout(false);
  if (giftCell && giftCell->childCount() > 0) {
    if (auto* picture = giftCell->child(0).Get<engine::RectTransform>()) {
      // Only the left and right offsets change, one mirroring the other; the vertical ones stay as
      // the template set them.
      picture->SetOffsets({-kGiftInset, picture->offsetMin().y}, {kGiftInset, picture->offsetMax().y});
    }
  }
}

// Lays the line from the first cell's first child to the gift cell, at a third of the cell's
// height. A first cell at x 42 and a gift at x 552 give a width of 510, and an 84 high cell gives
// a height of 28. Without a gift cell the width is 0.
void ActivityProgressBar::SetupProgressLine() {
  if (cells.empty()) return;
  engine::Object& first = cells.front()->object();
  engine::RectTransform& line = settings.line->rect();
  if (first.childCount() > 0) line.transform().SetPosition(first.child(0).transform().position());
  float width = giftCell ? LocalX(*giftCell) - LocalX(first) : 0.0f;
  float height = 0.0f;
  if (auto* r = first.Get<engine::RectTransform>()) height = r->size().y / 3.0f;
  line.SetSizeDelta({width, height});
}

// The fill is the current cell's share of the way from the first cell to the gift: first at 0,
// gift at 400 and current at 200 give 0.5. It is measured, not counted, because the gift cell can
// be larger than the stage cells and the last step is then longer.
void ActivityProgressBar::UpdateProgressLineProgress() {
  int n = static_cast<int>(cells.size());
  if (stage < n) {
    float fill = 0.0f;
    if (giftCell && cells[stage] && cells.front()) {
      float firstX = LocalX(cells.front()->object());
      float span = LocalX(*giftCell) - firstX;
      // Before the row is laid out every cell stands at one place: nothing is filled yet.
      if (span != 0.0f) fill = (LocalX(cells[stage]->object()) - firstX) / span;
    }
    settings.lineFiller->SetFillAmount(fill);
    return;
  }
  // Both the layout routine and a stage move can arrive here with the index at its end. The flag
  // lets the gift start once for each generated row; Clear resets it.
  if (given) return;
  given = true;
  settings.lineFiller->SetFillAmount(1.0f);
  // The game is won from this moment: no way home that would count it as given up.
  HideObjects();
  engine::tween::DelayedCall(kGiftStartDelay, [this] { StartGift(); }).Owner(object());
}

// The index is both the number of finished stages and the place of the next one to finish. Calls
// past the end are ignored, so extra ones neither change the needs nor touch the gift.
void ActivityProgressBar::MoveToNextItem() {
  int n = static_cast<int>(cells.size());
  if (n == 0 || stage >= n) return;
  cells[stage]->SetState(StageState::FINISHED);
  // Each stage passes on an equal share: with 5 cells it is 0.2, so one run through all of them
  // adds up to 1.
  settings.characterNeedsAffector->ChangeValues(character_, 1.0f / n);
  ++stage;
  UpdateProgressLineProgress();
}

void ActivityProgressBar::MoveToPrevItem() {
  if (cells.empty() || stage <= 0) return;
  // The index points past the last finished cell, so it has to drop before that cell is reopened.
  --stage;
  cells[stage]->SetState(StageState::NOT_FINISHED);
  cells[stage]->SetCheckMark(false);
  UpdateProgressLineProgress();
}

void ActivityProgressBar::Clear() {
  // The loop ends on the child count, so each child must be gone at once; putting the destruction
  // off would keep it running.
  engine::Object& row = settings.stagesParent->object();
  while (row.childCount() > 0) row.child(row.childCount() - 1).DestroyImmediate();
  // During its flight the gift cell is a child of the bar, not of the row, so the loop above does
  // not reach it.
  if (giftCell) giftCell->DestroyImmediate();
  giftCell = nullptr;
  stage = 0;
  given = false;
  cells.clear();
}

// Every path ends in OnGiftArrived: at once when there is no gift cell or it has no rectangle,
// otherwise when the flight is over.
void ActivityProgressBar::StartGift() {
  DimBackground(kDimSeconds);
  if (!giftCell) {
    OnGiftArrived();
    return;
  }
  if (auto* rect = giftCell->Get<engine::RectTransform>()) {
    GoToGiftPosition(*rect, kGiftFlightSeconds, [this] { OnGiftArrived(); });
  } else {
    OnGiftArrived();
  }
}

void ActivityProgressBar::DimBackground(float time) {
  engine::SpriteRenderer* dimmer = &*settings.backgroundDimmer;
  dimmer->object().SetActive(true);
  engine::Color c = dimmer->color();
  // Starts from clear, so the shade does not flash at an earlier strength when the object is
  // switched on.
  c.a = 0.0f;
  dimmer->SetColor(c);
  engine::Ref<engine::SpriteRenderer> target = *dimmer;
  // Each step reads the colour again and replaces only its alpha. The captured handle is checked
  // because the dimmer may be gone before the tween ends.
  engine::tween::Value<float>(0.0f, kDimAlpha, time, [target](float a) {
    if (!target) return;
    engine::Color now = target->color();
    now.a = a;
    target->SetColor(now);
  }).Owner(object());
}

// Flies a rectangle to the box's place, working in the bar's own coordinates so that start and end
// can be compared.
void ActivityProgressBar::GoToGiftPosition(engine::RectTransform& toMove, float time, std::function<void()> onCompleate) {
  toMove.object().SetParent(&object(), true);
  // Centre and size are read before anchors and pivot change, since changing those can move or
  // resize the rectangle. Corners 0 and 2 lie opposite each other, so half their sum is the
  // centre. With both anchors at one point, the size delta is the size itself.
  auto corners = toMove.WorldCorners();
  glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
  glm::vec2 size = toMove.size();
  toMove.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  toMove.SetPivot({0.5f, 0.5f});
  toMove.SetSizeDelta(size);
  // Placed where it stood, now held by its anchored position in the bar's middle.
  toMove.SetAnchoredPosition(glm::vec2(BarPoint(centre)));
  glm::vec2 target = toMove.anchoredPosition();
  auto box = settings.meshBoxUILocation->WorldCorners();
  target = glm::vec2(BarPoint((box[0] + box[2]) * 0.5f));
  engine::Ref<engine::RectTransform> moving = toMove;
  // Both functions check the handle, because Clear can destroy the gift cell in mid-flight.
  engine::tween::To([moving] { return moving ? moving->anchoredPosition() : glm::vec2(0.0f); },
                    [moving](glm::vec2 p) {
                      if (moving) moving->SetAnchoredPosition(p);
                    },
                    target, time)
      .Ease(engine::Ease::InExpo)
      .Owner(object())
      .OnComplete([done = std::move(onCompleate)] {
        if (done) done();
      });
}

// Turns a world point into an anchored position for a child anchored at the bar's middle. The
// local point counts from the pivot, so the rectangle's centre is taken off: for a 560 wide bar
// with its pivot on the left edge the centre is at 280, and a local x of 300 becomes 20.
glm::vec3 ActivityProgressBar::BarPoint(glm::vec3 world) const {
  glm::vec3 local = transform().InverseTransformPoint(world);
  // Anchored positions count from the middle of the bar's rectangle.
  if (auto* rect = Get<engine::RectTransform>()) {
    glm::vec2 middle = rect->rect().centre();
    local -= glm::vec3(middle, 0.0f);
  }
  return local;
}

void ActivityProgressBar::OnGiftArrived() {
  // The reward is settled before the box opens, and GetReward already unlocks it or stores the
  // next goal; OpenBox only shows the result. Test coins skip that step, so nothing is unlocked or
  // stored.
  reward = settings.testCoinsAsAGift ? std::string() : GetReward(building_);
  settings.meshGiftObject->SetActive(true);
  if (giftCell) giftCell->SetActive(false);
  // A second pass after the one at the end of the stages, for anything a game has shown again
  // since.
  HideObjects();
  engine::tween::DelayedCall(kBoxOpenDelay, [this] { OpenBox(); }).Owner(object());
}

void ActivityProgressBar::HideObjects() {
  for (auto& o : settings.toHideWhenGiftStart) {
    if (o) o->SetActive(false);
  }
}

void ActivityProgressBar::OpenBox() {
  // Looked up again in case the component was not there when the row was generated.
  if (!giftBox) giftBox = settings.meshGiftObject->Get<economy::GiftBoxAnimationControl>();
  economy::GiftBoxAnimationControl* box = giftBox.get();
  if (!box) {
    // No box to open: the game still ends as if the gift had been given.
    OnRewardGiven();
    return;
  }
  // Subscribed before the box is opened, so a reward given during that call is not missed.
  box->onRewardGiven.Add(*this, [this] { OnRewardGiven(); });
  box->onGiftOpened.Add(*this, [] {});
  box->OpenGiftBox(reward, nullptr);
}

void ActivityProgressBar::OnRewardGiven() {
  // The box is this game's own; one gift ends the game once.
  if (auto* box = giftBox.get()) box->onRewardGiven.RemoveAll(*this);
  // A game may end without a result popup or a counter of its own (the wiring's are optional).
  ResultView* view = settings.resultView.get();
  if (!view) return;
  CoinFrame* counter = settings.miniGameCounter.get();
  if (counter && counter->Coins() > 0) {
    // Runs only with at least one coin; a missing counter or one at zero takes the other branch.
    // The routine belongs to the bar, so the bar must still be active here and must not be among
    // the objects hidden for the gift.
    StartRoutine(view->CollectMiniGameCoinsAndExit(settings.miniGameCounter));
  } else {
    view->Hide();
  }
}

// Returns the name of the picture for the box to show, and changes saved state on the way, so call
// it once per gift. If the next building is open, its reward is unlocked now. Otherwise the
// building to aim for is stored in the prefs and its big picture is returned. The name is empty
// when the manager has no reward or no entry.
std::string ActivityProgressBar::GetReward(BuildingName buildingName) {
  economy::RewardManager& manager = *rewardManager;
  if (manager.IsNextBuildingOpen(buildingName)) {
    economy::GameReward* unlocked = manager.UnlockNextReward(buildingName, foundation::RevicedByType::In_game);
    return unlocked ? unlocked->RewardSprite() : std::string();
  }
  BuildingName next = manager.NextBuilding(buildingName);
  engine::Prefs::SetInt(kBuildingToUnlockKey, static_cast<int>(next));
  economy::BuildingRewards* book = manager.GetBuildingRewards(next);
  return book ? book->buildingSpriteBig : std::string();
}

}  // namespace minigames

namespace minigames {
namespace {

/// The room the stage cells share (the gift cell follows them), and the rim round the whole row.
constexpr glm::vec2 kBarSize{560.0f, 84.0f};
constexpr float kBarFromTop = 82.0f;
constexpr float kGiftCellSize = 84.0f;
// Negative insets push the frame out past the row, by 34 at each side and 14 above and below.
constexpr glm::vec4 kFrameRim{-34.0f, -14.0f, -34.0f, -14.0f};
// Also part of the bar's shift and the row's overhang below, so all three stay in step when it
// changes.
constexpr int kSpacing = 18;
/// Where the gift cell lands: the open box's mouth, from the screen's centre.
constexpr glm::vec2 kBoxPlace{0.0f, -40.0f};
/// The box in the world, its foot and its size, in front of everything the game shows.
constexpr glm::vec3 kBoxFoot{0.0f, -2.6f, 0.0f};
constexpr float kBoxScale = 1.5f;
/// The soft dot stretched so far that its soft rim lies past every screen's corners.
constexpr float kDimmerScale = 80.0f;
constexpr const char* kDimmerSprite = "economy/dimmer_dot";
constexpr const char* kCheckMark = "ui/stage_cell_done";
/// The friend's joy from a whole game, unless the game says otherwise.
constexpr float kGameJoy = 0.6f;

/// Keeps the bar's frame round the row, however many cells a friend's list gives it; once the gift
/// cell has left the row the frame stays as it was.
class FrameAroundRow : public engine::Component {
 public:
  FrameAroundRow(engine::RectTransform& row, engine::RectTransform& frame) : row(row), frame(frame) {}

 private:
  void LateTick() override {
    if (!row || !frame || row->object().childCount() == 0) return;
    engine::Object& last = row->object().child(row->object().childCount() - 1);
    // The frame keeps its last shape while the gift cell is not yet built, has left the row or is
    // hidden. The name must match the one given in Generate.
    if (last.name() != "Gift" || !last.activeSelf()) return;
    auto* first = row->object().child(0).Get<engine::RectTransform>();
    auto* end = last.Get<engine::RectTransform>();
    if (!first || !end) return;
    engine::Transform& bar = transform();
    float left = bar.InverseTransformPoint(first->WorldCorners()[0]).x;
    float right = bar.InverseTransformPoint(end->WorldCorners()[2]).x;
    float height = frame->object().parent()->Get<engine::RectTransform>()->size().y;
    frame->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The rim is negative, so taking it off twice adds 68 to the width and 28 to the height. With
    // left at -246 and right at 348 the frame is 594 + 68 = 662 wide and centred at 51; a bar 84
    // high gives 112.
    frame->SetSizeDelta({right - left - 2.0f * kFrameRim.x, height - 2.0f * kFrameRim.y});
    frame->SetAnchoredPosition({(left + right) * 0.5f, 0.0f});
  }

  engine::Ref<engine::RectTransform> row;
  engine::Ref<engine::RectTransform> frame;
};

// Template for one stage cell. The size here is only a start, as AddCell sets the real one and the
// stretched pictures follow it. No picture takes touches, so the bar does not block the game
// beneath.
void StageCell(engine::Object& root) {
  auto& plateOutline = root.Add<engine::Image>(engine::Image::Settings{.sprite = "ui/stage_cell_empty", .raycastTarget = false});
  plateOutline.rect().SetSizeDelta({84.0f, 84.0f});
  // Must stay the first child: SetupProgressLine starts the line at child 0.
  auto& plate = engine::MakeImage(root, "ui/stage_cell_empty", "Container");
  plate.rect().Stretch();
  plate.SetRaycastTarget(false);
  auto& icon = engine::MakeImage(root, "", "Icon");
  icon.rect().Stretch({14.0f, 14.0f, 14.0f, 14.0f});
  icon.SetRaycastTarget(false);
  auto& check = engine::MakeImage(root, kCheckMark, "CheckMark");
  check.rect().Stretch();
  check.SetRaycastTarget(false);
  root.Add<ProgressBarElement>(ProgressBarElement::Settings{
      .checkMark = check, .checkMarkSprite = kCheckMark, .stageIcon = icon, .container = plate});
}

// Template for the cell at the row's end. It keeps its fixed size however small the stage cells
// become, and its picture must stay child 0, whose side offsets LayOut sets.
void GiftCell(engine::Object& root) {
  auto& cell = root.Add<engine::Image>(engine::Image::Settings{.sprite = "ui/stage_cell_gift", .raycastTarget = false});
  cell.rect().SetSizeDelta({kGiftCellSize, kGiftCellSize});
  auto& gift = engine::MakeImage(root, "ui/gift_box_closed", "Gift");
  gift.rect().Stretch({0.0f, 4.0f, 0.0f, 4.0f});
  gift.SetPreserveAspect(true);
  gift.SetRaycastTarget(false);
}

}  // namespace

// Puts the bar and the landing mark on the canvas, and the dimmer and the gift box in the scene as
// world objects. The bar's component is added last because its settings refer to all of them.
ActivityProgressBar& MakeActivityProgressBar(engine::Object& canvas, const StageBarWiring& wiring, std::string name) {
  engine::Scene& scene = canvas.scene();
  engine::RectTransform& bar = engine::MakeRect(canvas, std::move(name));
  // The cells' room sits left of centre by half the gift cell, so the whole row is centred.
  bar.Place(engine::Anchor::Top, {-(kSpacing + kGiftCellSize) * 0.5f, -kBarFromTop}, kBarSize);

  // The row holds the cells and the gift cell and sizes itself to them; the frame hugs it.
  engine::RectTransform& row = engine::MakeRect(bar.object(), "Stages");
  row.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // The row reaches 18 + 84 = 102 past the bar's right edge to make room for the gift cell; half
  // of that, 51, is the bar's shift to the left.
  row.SetOffsets({0.0f, 0.0f}, {kSpacing + kGiftCellSize, 0.0f});
  row.object().Add<engine::HorizontalLayout>(engine::HorizontalLayout::Settings{
      .spacing = static_cast<float>(kSpacing), .childAlignment = engine::Anchor::Centre});
  auto& frame = engine::MakeImage(bar.object(), "ui/stage_bar_frame", "Frame");
  // The frame and the line are made after the row but belong behind it, so they are moved to
  // places 0 and 1 among the bar's children.
  frame.object().SetSiblingIndex(0);
  frame.SetType(engine::ImageType::Sliced);
  frame.rect().Stretch(kFrameRim);
  frame.SetRaycastTarget(false);
  bar.object().Add<FrameAroundRow>(row, frame.rect());

  auto& line = engine::MakeImage(bar.object(), "ui/stage_line", "Line");
  line.object().SetSiblingIndex(1);
  line.SetType(engine::ImageType::Sliced);
  // With the pivot at the middle of its left edge, the position SetupProgressLine gives is the
  // line's start, and the width grows only to the right.
  line.rect().SetPivot({0.0f, 0.5f});
  line.SetRaycastTarget(false);
  auto& filler = engine::MakeImage(line.object(), "ui/stage_line_done", "Filler");
  filler.rect().Stretch();
  // The filler always covers the whole line and shows only a fraction of itself, so it needs no
  // resizing when the line gets its width.
  filler.SetType(engine::ImageType::Filled);
  filler.SetFill(engine::FillMethod::Horizontal, engine::FillOrigin::Left);
  filler.SetFillAmount(0.0f);
  filler.SetRaycastTarget(false);

  // Draws nothing; it only marks where the gift's flight ends.
  engine::RectTransform& boxPlace = engine::MakeRect(canvas, "GiftBoxPlace");
  boxPlace.CentreOn(engine::Anchor::Centre, kBoxPlace);

  engine::Object& dimmerObject = scene.Create("GiftDimmer");
  dimmerObject.transform().SetLocalScale(glm::vec3(kDimmerScale));
  auto& dimmer = dimmerObject.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{
      .sprite = kDimmerSprite, .color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, .sortingLayer = "UI", .sortingOrder = 0});
  dimmerObject.SetActive(false);

  // Shares the dimmer's layer with order 10 against 0, so the box stays bright in front of the
  // darkened game.
  auto& box = economy::MakeGiftBox(scene, nullptr, economy::GiftBoxPlacement{.sortingLayer = "UI", .sortingOrder = 10});
  box.transform().SetPosition(kBoxFoot);
  box.transform().SetLocalScale(glm::vec3(kBoxScale));
  AddMiniGameGiftCoins(box, wiring.miniGameCounter, wiring.resultView);
  box.object().SetActive(false);

  characters::NeedValues needs = wiring.needs;
  bool any = false;
  for (auto [need, amount] : needs) any = any || amount != 0.0f;
  // An empty list and one with only zero amounts both count as not set. A single amount other than
  // zero keeps the whole list as given.
  if (!any) needs = {{foundation::CharacterNeedType::Joy, kGameJoy}};
  auto& affector = bar.object().Add<characters::CharacterNeedsAffector>(
      characters::CharacterNeedsAffector::Settings{.baseChangeValues = needs, .needToFill = foundation::CharacterNeedType::Joy});

  std::shared_ptr<const ProgressBarStages> stages = wiring.stages;
  if (!stages) {
    // If nothing can be loaded the bar is still built; generating stages then logs an error and
    // returns false.
    if (auto loaded = ProgressBarStages::Load(wiring.game)) stages = std::make_shared<const ProgressBarStages>(std::move(*loaded));
  }
  std::vector<engine::Ref<engine::Object>> hide;
  for (engine::Object* o : wiring.toHideWhenGiftStart) {
    // Null entries are dropped here; HideObjects still checks each handle, since an object may be
    // gone by the time the gift starts.
    if (o) hide.emplace_back(*o);
  }
  return bar.object().Add<ActivityProgressBar>(ActivityProgressBar::Settings{
      .stageTemplate = StageCell,
      .line = line,
      .lineFiller = filler,
      .checkMark = kCheckMark,
      .spacing = kSpacing,
      .stages = std::move(stages),
      .stagesParent = row,
      .giftTemplate = GiftCell,
      .outerCanvas = canvas,
      .meshGiftObject = box.object(),
      .meshBoxUILocation = boxPlace,
      .backgroundDimmer = dimmer,
      .resultView = wiring.resultView,
      .toHideWhenGiftStart = std::move(hide),
      .miniGameCounter = wiring.miniGameCounter,
      .characterNeedsAffector = affector,
  });
}

}  // namespace minigames
