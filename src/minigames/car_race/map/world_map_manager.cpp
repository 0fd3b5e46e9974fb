/*
 * Runs the level map after the scene has started. MapsGenerator builds pages and buttons over many
 * frames, then GoToLocation jumps to the target and ShortSnapTo lifts the map and lets it glide
 * back down. The routines only prepare a glide; PhysicsTick does the moving, and the two meet in
 * gliding_ and the fields beside it. userScrolling_ ends a glide, while snapping_ keeps a second
 * snap from starting and stays set after the glide, so whoever wants a new snap must clear it
 * first. DetectPosition switches pages on and off around the current scroll position.
 */
#include "minigames/car_race/map/world_map_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace car_race {
namespace {

constexpr float kPopFrom = 0.6f;
constexpr float kPopSeconds = 0.35f;
constexpr float kIdleBeat = 1.06f;
constexpr float kIdleSeconds = 0.8f;
constexpr float kMarkerJitter = 0.15f;
// The glides: how far the map is first lifted, and how long it waits before lowering.
constexpr float kShortLift = 200.0f;
constexpr float kLongLift = 700.0f;
constexpr float kBelowTarget = 5.0f;

// Null for a null object as well as for a childless one, so callers need a single check.
engine::Object* FirstChild(engine::Object* o) { return o && o->childCount() > 0 ? &o->child(0) : nullptr; }

}  // namespace

void PanelAnimator::Play(const std::string& state, int /*layer*/, float /*normalizedTime*/) {
  state_ = state;
  // Ends the move before it; otherwise an endless idle beat would go on pulling at the scale. A
  // state with neither name below just stops the panel where it is.
  engine::tween::CancelAll(object());
  if (state == "PopUpWindowAnim") {
    transform().SetLocalScale(kPopFrom);
    // Unscaled, so the popup still opens while game time is slowed or stopped.
    engine::tween::ScaleTo(transform(), 1.0f, kPopSeconds).Ease(engine::Ease::OutBack).Unscaled();
  } else if (state == "CounterIdleAnim") {
    transform().SetLocalScale(1.0f);
    engine::tween::ScaleTo(transform(), kIdleBeat, kIdleSeconds).Loops(-1, engine::Loop::PingPong);
  }
}

void CloudsAnimator::Tick() {
  if (speed == 0.0f) return;
  time_ += engine::Time::delta() * speed;
  // Each cloud sways on its own beat.
  for (size_t i = 0; i < object().childCount(); ++i) {
    engine::Object& cloud = object().child(i);
    auto* rect = cloud.Get<engine::RectTransform>();
    if (!rect) continue;
    // 1.7 radians between neighbours keeps the clouds from swaying in step.
    const float phase = static_cast<float>(i) * 1.7f;
    // Adds a velocity to the current place, so no resting place has to be stored. At speed 1 a
    // full sway takes about 6.3 seconds and spans about 80 units. A higher speed quickens the beat
    // and, as kDrift stays the same, narrows the sway.
    rect->SetAnchoredPosition({rect->anchoredPosition().x + std::sin(time_ + phase) * kDrift * engine::Time::delta(), rect->anchoredPosition().y});
  }
}

// Reads the stored level anew at each call, and gives 0 when none is stored.
int WorldMapManager::CurrentLevel() { return engine::Prefs::GetInt(kLevelKey, 0); }

engine::ScrollView* WorldMapManager::scroll() const { return object().Get<engine::ScrollView>(); }

engine::RectTransform* WorldMapManager::contentRect() const {
  return settings.content ? settings.content->Get<engine::RectTransform>() : nullptr;
}

glm::vec2 WorldMapManager::Local(glm::vec3 world) const { return glm::vec2(transform().InverseTransformPoint(world)); }

// Pages are known only by their order among the content's children, so anything else put directly
// under the content would shift the numbering.
engine::Object* WorldMapManager::Page(int index) const {
  if (!settings.content || index < 0 || index >= static_cast<int>(settings.content->childCount())) return nullptr;
  return &settings.content->child(static_cast<size_t>(index));
}

// Pages past either end of the map are skipped: the window is laid out for thirty.
void WorldMapManager::SetPageActive(int index, bool on) {
  if (engine::Object* page = Page(index)) page->SetActive(on);
}

void WorldMapManager::OnSceneStart() {
  levels_.clear();
  // The division rounds down and one page is added, so an exact multiple gets a page more: 203 / 7
  // + 1 = 30. BuildLevelMap sizes the content with the same sum.
  mapCount_ = settings.levelCount / kPerPage + 1;
  StartRoutine(MapsGenerator());
}

engine::Routine WorldMapManager::MapsGenerator() {
  // The routine sleeps between pages, and a page or button can be destroyed meanwhile. Refs are
  // therefore checked after each wait, before anything is touched.
  engine::Ref<WorldMapManager> self(*this);
  int odd = 0;
  for (int i = 0; i < mapCount_; ++i) {
    if (!settings.content) co_return;
    const engine::Template* design = &settings.mapPageTemplate;
    // Even pages use the first design, odd ones take turns between the third and the second: 1, 3,
    // 1, 2, 1, 3, 1, 2 and so on. odd advances on odd pages only.
    if (i % 2 == 1) design = (odd++ % 2 == 0) ? &settings.mapPage3Template : &settings.mapPage2Template;
    engine::Object& page = scene().Instantiate(*design, "MapPage", settings.content.get());
    engine::Ref<engine::Object> pageRef(page);
    for (int j = 0; j < kPerPage; ++j) {
      // The waits fall on the first slot of a page, which spreads the building over frames and
      // lets the clouds keep moving.
      if (j == 0) co_await engine::EndOfFrame{};
      if (!pageRef) co_return;
      // Levels end at 200, whatever the page count; the slots after that get no button.
      if (count_ > kMostLevels) continue;
      engine::Object& button = scene().Instantiate(settings.levelButtonTemplate, "Level " + std::to_string(count_));
      if (engine::Object* text = button.FindDeep("LevelText")) {
        if (auto* label = text->Get<engine::Label>()) label->SetText(std::to_string(count_));
      }
      engine::Ref<engine::Object> buttonRef(button);
      if (j == 0) co_await engine::EndOfFrame{};
      if (!pageRef || !buttonRef) co_return;
      if (count_ == kMostLevels && settings.comingSoonPanel) {
        // Level 200 is slot 3 of page index 28. The sign joins that page after its markers, so the
        // lookup by child index below still holds.
        settings.comingSoonPanel->SetParent(pageRef.get(), false);
        settings.comingSoonPanel->SetActive(true);
      }
      const int level = count_++;
      // Runs once the label is written but before the button hangs on its marker, which
      // LevelButtonRelocator does after the next wait.
      if (settings.onLevelButton) settings.onLevelButton(button, level);
      // The markers are the page's first children, unless something else comes first.
      const size_t offset = pageRef->childCount() > 0 && pageRef->child(0).name() != "Loc1" ? 1 : 0;
      engine::Ref<engine::Object> marker;
      if (static_cast<size_t>(j) + offset < pageRef->childCount()) marker = engine::Ref(pageRef->child(static_cast<size_t>(j) + offset));
      StartRoutine(LevelButtonRelocator(buttonRef, j, marker));
      levels_.push_back(buttonRef);
    }
  }
  snapping_ = false;
  // Clears userScrolling_ as well, so a touch made during the building does not stop the first
  // glide.
  GoToLocation();
  if (settings.mapLoadingImg) settings.mapLoadingImg->SetActive(false);
  loadingFinished_ = true;
  // DetectPositionActivator refuses to work before this flag is set, so the flag comes first and
  // the call after it.
  mapBuildingFinished_ = true;
  DetectPositionActivator();
}

engine::Routine WorldMapManager::LevelButtonRelocator(engine::Ref<engine::Object> levelButton, int loc, engine::Ref<engine::Object> levelPos) {
  co_await engine::EndOfFrame{};
  if (!levelPos || !levelButton) co_return;
  if (auto* marker = levelPos->Get<engine::RectTransform>()) {
    const glm::vec2 at = marker->anchoredPosition();
    // The marker itself is nudged, by at most 0.15 either way, and the button follows as its
    // child.
    marker->SetAnchoredPosition({at.x + engine::Rand().Range(-kMarkerJitter, kMarkerJitter), at.y + engine::Rand().Range(-kMarkerJitter, kMarkerJitter)});
  }
  if (loc > 10) co_return;
  levelButton->SetParent(levelPos.get(), false);
  // Zeroed after the change of parent, so the button sits exactly on its marker whatever place it
  // had before.
  if (auto* rect = levelButton->Get<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
  levelButton->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void WorldMapManager::OnActivated() {
  if (settings.coinsCounter) {
    settings.coinsCounter->SetActive(true);
    if (auto* animator = settings.coinsCounter->Get<PanelAnimator>()) {
      animator->SetEnabled(true);
      animator->Play("CounterIdleAnim", 0, 1.0f);
    }
  }
  if (settings.shopPanel && settings.shopPanel->activeSelf()) settings.shopPanel->SetActive(false);
  userScrolling_ = false;
  // A pending level update lifts the snapping_ guard, so the ShortSnapTo below can run through to
  // its glide.
  if (doLevelUpdate_) {
    doLevelUpdate_ = false;
    snapping_ = false;
  }
  // While the clouds are up the map is still being built, and MapsGenerator will do the first snap
  // itself.
  if (settings.mapLoadingImg && !settings.mapLoadingImg->activeSelf()) StartRoutine(ShortSnapTo());
}

void WorldMapManager::OnDeactivated() {
  // Keeps the popup from still being open when the map comes back.
  if (settings.nextLevelPanel) settings.nextLevelPanel->SetActive(false);
}

// Only a flag is set here; PhysicsTick reads it and ends the glide at its next step.
void WorldMapManager::OnPointerDown(engine::PointerEventData&) { userScrolling_ = true; }
void WorldMapManager::OnDrag(engine::PointerEventData&) { userScrolling_ = true; }

void WorldMapManager::GoToLocation() {
  // Must be cleared first, or the glide started below would end at its first physics step.
  userScrolling_ = false;
  engine::RectTransform* content = contentRect();
  if (!settings.target || !content) return;
  // The content moves so that a point just below the target lands on the map's middle.
  const glm::vec3 world = settings.target->transform().position();
  // Takes the content's own x, so the sideways part cancels out and the map moves only up or down.
  // On an unscaled canvas a target at height 905 gives p.y = 900; the content drops by 900 and the
  // target ends at 5.
  const glm::vec2 p = Local({content->transform().position().x, world.y - kBelowTarget, world.z});
  const glm::vec2 c = Local(content->transform().position());
  content->SetAnchoredPosition(content->anchoredPosition() - glm::vec2(p.x - c.x, p.y));
  snapping_ = false;
  StartRoutine(ShortSnapTo(settings.target));
}

void WorldMapManager::LocationButtonOnClick() {
  PlayClick();
  engine::log::Info("go to location at level index : {}", CurrentLevel());
  GoToLocation();
}

// Goes by the text on the buttons, not by their place in the list. If no button matches, as with a
// stored level of 0, the page stands in as the target; null is left only when there is no page
// either.
engine::RectTransform* WorldMapManager::CurrentTarget() const {
  const std::string level = std::to_string(CurrentLevel());
  for (const auto& button : levels_) {
    if (!button) continue;
    engine::Object* text = button->FindDeep("LevelText");
    auto* label = text ? text->Get<engine::Label>() : nullptr;
    if (label && label->text() == level) return button->Get<engine::RectTransform>();
  }
  engine::Object* page = Page(PageOfCurrentLevel());
  return page ? page->Get<engine::RectTransform>() : nullptr;
}

void WorldMapManager::SetTarget(engine::RectTransform& target) { settings.target = engine::Ref(target); }

void WorldMapManager::Lift(float by) {
  if (engine::RectTransform* content = contentRect()) content->SetAnchoredPosition(content->anchoredPosition() + glm::vec2(0.0f, by));
}

// One lowering step a physics step, each a unit longer than the one before, while the target
// stands high enough and the child leaves the map alone.
engine::Routine WorldMapManager::Glide(engine::Ref<engine::RectTransform> target, bool untilBelow) {
  if (!target) co_return;
  // A new glide overwrites the fields of a running one, as the map has a single set of them. The
  // wait ends when PhysicsTick clears gliding_, be it on arrival, on a touch or because the target
  // is gone.
  glideTarget_ = target;
  glideUntilBelow_ = untilBelow;
  glideStep_ = 0;
  gliding_ = true;
  co_await engine::WaitWhile{[this] { return gliding_; }};
}

void WorldMapManager::PhysicsTick() {
  if (scroll() && scroll()->dragging()) userScrolling_ = true;
  if (!gliding_) return;
  engine::RectTransform* content = contentRect();
  if (userScrolling_ || !glideTarget_ || !content) {
    gliding_ = false;
    return;
  }
  const float y = Local(glideTarget_->transform().position()).y;
  const float step = static_cast<float>(glideStep_);
  // The steps run 0, 1, 2 and so on, so the map gathers speed. From a target height of 205, the
  // strict rule (untilBelow) stops when step 20 meets height 15. The other lets the map run 100
  // further and stops at step 25, with the target at -95.
  if (glideUntilBelow_ ? !(step < y) : !(step < y + 100.0f)) {
    gliding_ = false;
    return;
  }
  content->SetAnchoredPosition(content->anchoredPosition() - glm::vec2(0.0f, step));
  ++glideStep_;
}

engine::Routine WorldMapManager::ShortSnapTo() {
  // The lift is immediate and happens even when the guard below ends the routine; the 0.7 seconds
  // then show the raised map before it sinks.
  Lift(kShortLift);
  DetectPositionActivator();
  if (snapping_) co_return;
  snapping_ = true;
  co_await engine::Seconds{0.7};
  if (winningGift_) {
    // A won gift holds the glide back once, for 2.2 seconds in all; the flag is used up here.
    co_await engine::Seconds{1.5};
    winningGift_ = false;
  }
  // Looked up after the waits, so a level stored in the meantime counts.
  engine::RectTransform* target = CurrentTarget();
  if (!target) co_return;
  co_await Glide(engine::Ref(*target), false);
}

// The form GoToLocation uses: the target is given, as a Ref that can be checked after the waits,
// and the balloon is sent on its way alongside the glide.
engine::Routine WorldMapManager::ShortSnapTo(engine::Ref<engine::RectTransform> target) {
  Lift(kShortLift);
  DetectPositionActivator();
  if (snapping_) co_return;
  snapping_ = true;
  co_await engine::Seconds{0.7};
  StartRoutine(ShowUserAvatarOnMap());
  if (winningGift_) {
    co_await engine::Seconds{1.5};
    winningGift_ = false;
  }
  if (!target) co_return;
  co_await Glide(target, false);
}

// The long form: a lift of 700, two waits that make 1.5 seconds, and a glide under the strict
// rule, which stops sooner than that of ShortSnapTo.
engine::Routine WorldMapManager::SnapTo() {
  Lift(kLongLift);
  DetectPositionActivator();
  if (snapping_) co_return;
  co_await engine::Seconds{0.5};
  snapping_ = true;
  engine::RectTransform* target = CurrentTarget();
  co_await engine::Seconds{1.0};
  if (!target) co_return;
  co_await Glide(engine::Ref(*target), true);
}

engine::Routine WorldMapManager::InstantSnapTo() {
  engine::Object* page = Page(PageOfCurrentLevel());
  if (!page || page->childCount() < 4) co_return;
  // Child 3 is the fourth of a page's seven markers, so the page is brought in by its middle.
  engine::Ref<engine::Object> target(page->child(3));
  engine::RectTransform* content = contentRect();
  if (content) {
    // The same growing steps as a glide, all within one frame. The cap ends the loop even if
    // moving the content never lowers the target.
    for (int step = 0; step < 100000 && target && Local(target->transform().position()).y > static_cast<float>(step); ++step) {
      content->SetAnchoredPosition(content->anchoredPosition() - glm::vec2(0.0f, static_cast<float>(step)));
    }
  }
  co_await engine::EndOfFrame{};
  // SnapTo would give up at its guard if an earlier snap had left this set.
  snapping_ = false;
  StartRoutine(SnapTo());
}

void WorldMapManager::DetectPositionActivator() {
  // Requests that come while one is waiting are dropped; the waiting one reads the position at the
  // end of the frame anyway.
  if (detecting_ || !mapBuildingFinished_) return;
  StartRoutine(DetectPosition());
}

float WorldMapManager::VerticalPosition() const {
  engine::ScrollView* view = scroll();
  return view ? 1.0f - view->normalizedPosition().y : 0.0f;
}

engine::Routine WorldMapManager::DetectPosition() {
  detecting_ = true;
  co_await engine::EndOfFrame{};
  // Rounded to one place, halves to even.
  const int tenth = static_cast<int>(std::nearbyint(std::clamp(VerticalPosition(), 0.0f, 1.0f) * 10.0f));
  switch (tenth) {
    case 0:
      for (int i = 0; i < 4; ++i) SetPageActive(i, true);
      break;
    case 9: LevelsPagesController(26); break;
    case 10: LevelsPagesController(27); break;
    default: LevelsPagesController(tenth * 3); break;
  }
  detecting_ = false;
}

// Switches the pages around i on and the next ones out off. At 12, pages 9 to 15 go on, while 6 to
// 8 and 16 to 18 go off. Pages further away are not touched and keep the state they had.
void WorldMapManager::LevelsPagesController(int i) {
  if (i >= 3) {
    for (int k = i - 3; k < i; ++k) SetPageActive(k, true);
  }
  SetPageActive(i, true);
  SetPageActive(i + 1, true);
  // Near the top the window would never reach the last page again: it is kept in.
  if (i <= 26 || i + 2 == mapCount_ - 1) SetPageActive(i + 2, true);
  if (i <= 24) SetPageActive(i + 3, true);
  if (i >= 7 || i > 24) {
    for (int k = i - 6; k <= i - 4; ++k) SetPageActive(k, false);
  }
  if (i <= 23) {
    for (int k = i + 4; k <= i + 6; ++k) SetPageActive(k, false);
  }
}

void WorldMapManager::DisableAllMaps() {
  if (!settings.content) return;
  for (size_t i = 0; i < settings.content->childCount(); ++i) settings.content->child(i).SetActive(false);
}

void WorldMapManager::CenterToItem(engine::RectTransform& item) {
  engine::ScrollView* view = scroll();
  auto* map = object().Get<engine::RectTransform>();
  if (!view || !map || !settings.content) return;
  // At least 1, so an empty content does not lead to a division by zero.
  const float children = static_cast<float>(std::max<size_t>(1, settings.content->childCount()));
  const float position =
      std::clamp((map->anchorMin().y - item.anchoredPosition().y + static_cast<float>(item.object().siblingIndex()) / children) / -1000.0f + 1.0f, 0.0f, 1.0f);
  view->SetNormalizedPosition({view->normalizedPosition().x, 1.0f - position});
}

void WorldMapManager::PlayClick() {
  engine::Object* holder = scene().FindByName("OtherAudioSource");
  auto* source = holder ? holder->Get<engine::AudioSource>() : nullptr;
  if (source) source->PlayOneShot(engine::AudioClip::Load("click"));
}

void WorldMapManager::PlayPop(engine::Object& panel) {
  // The panel goes on first, then its window is animated alone, so the dimmed background does not
  // grow with it.
  panel.SetActive(true);
  if (engine::Object* window = FirstChild(&panel)) {
    auto* animator = window->Get<PanelAnimator>();
    if (!animator) animator = &window->Add<PanelAnimator>();
    animator->SetEnabled(true);
    animator->Play("PopUpWindowAnim", 0, 1.0f);
  }
}

void WorldMapManager::SpinnerButtonOnClick() {
  PlayClick();
  // The click sounds either way, but an open panel is left alone and its pop does not start again.
  if (!settings.spinnerPanel || settings.spinnerPanel->activeSelf()) return;
  PlayPop(*settings.spinnerPanel);
  // One popup at a time: opening this one closes the others.
  if (settings.shopPanel) settings.shopPanel->SetActive(false);
  if (settings.moreLivesPanel) settings.moreLivesPanel->SetActive(false);
  if (engine::Object* next = scene().FindByName("NextLevelPanel")) next->SetActive(false);
}

void WorldMapManager::ShopButtonOnClick() {
  PlayClick();
  if (!settings.shopPanel || settings.shopPanel->activeSelf()) return;
  settings.shopPanel->SetActive(true);
  // Only the "ShopBG" child pops; without it the shop simply appears.
  if (engine::Object* bg = settings.shopPanel->FindDeep("ShopBG")) {
    auto* animator = bg->Get<PanelAnimator>();
    if (!animator) animator = &bg->Add<PanelAnimator>();
    animator->SetEnabled(true);
    animator->Play("PopUpWindowAnim", 0, 1.0f);
  }
  if (settings.moreLivesPanel) settings.moreLivesPanel->SetActive(false);
  if (settings.spinnerPanel) settings.spinnerPanel->SetActive(false);
  if (engine::Object* next = scene().FindByName("NextLevelPanel")) next->SetActive(false);
}

void WorldMapManager::NextLevelPanelActivator() {
  // A won treasure keeps the popup shut, and a second tap on a level does not replay the pop.
  if (winningTreasure_ || !settings.nextLevelPanel || settings.nextLevelPanel->activeSelf()) return;
  PlayPop(*settings.nextLevelPanel);
}

void WorldMapManager::NextLevelExitButtonOnClick() {
  if (settings.nextLevelPanel) settings.nextLevelPanel->SetActive(false);
}

void WorldMapManager::NextLevelPlayButtonOnClick() { PlayClick(); }

void WorldMapManager::RefreshNextLevelOLD() {
  // Works on the panel while it is still hidden, so the title is right when it opens. If the
  // window or the text is missing, nothing changes.
  engine::Object* window = FirstChild(settings.nextLevelPanel.get());
  engine::Object* text = window ? window->FindDeep("NextLevelText") : nullptr;
  if (auto* label = text ? text->Get<engine::Label>() : nullptr) label->SetText("Level " + std::to_string(nextLevelIndex_));
}

engine::Routine WorldMapManager::ShowUserAvatarOnMap() {
  engine::log::Info("calling ShowUserAvatarOnMap");
  // Despite its name the flag turns true after the balloon has been sent off, so later calls end
  // here.
  if (firstStart_) co_return;
  co_await engine::Seconds{1.0};
  PrepareForBaloonRelocation();
  firstStart_ = true;
}

void WorldMapManager::PrepareForBaloonRelocation() {
  if (settings.target) StartRoutine(RewardBalloonRelocator(engine::Ref(settings.target->object())));
}

engine::Routine WorldMapManager::RewardBalloonRelocator(engine::Ref<engine::Object> target) {
  co_await engine::EndOfFrame{};
  engine::Object* balloon = scene().FindByName("BalloonCanvas");
  if (!balloon || !target) co_return;
  engine::Object* parent = target->parent();
  // A level button hangs behind the marker's "Spot", at index 1, so the balloon joins it under the
  // same marker. A target at index 0 takes the other branch: the balloon goes to the second child
  // one level up, and later jumps head there too.
  if (parent && target->siblingIndex() != 0) {
    balloon->SetParent(parent, false);
  } else if (parent && parent->parent() && parent->parent()->childCount() > 1) {
    engine::Object& other = parent->parent()->child(1);
    settings.target = other.Get<engine::RectTransform>() ? engine::Ref(*other.Get<engine::RectTransform>()) : settings.target;
    balloon->SetParent(&other, false);
  }
}

engine::Routine WorldMapManager::UnFreezeLoadingScreen() {
  co_await engine::EndOfFrame{};
  // Until speed is set here, CloudsAnimator::Tick returns at once and the clouds stand still.
  engine::Object* clouds = scene().FindByName("CloudsLoadingScreen");
  if (!clouds) co_return;
  if (auto* animator = clouds->Get<CloudsAnimator>()) {
    animator->SetEnabled(true);
    animator->speed = 1.0f;
  }
}

}  // namespace car_race
