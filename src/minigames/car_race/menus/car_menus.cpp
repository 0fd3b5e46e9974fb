/*
 * Runs the car game's menus: coins are spent on cars, maps and capability levels, and the choices
 * are handed on through stored preferences. Both shop screens build on PurseMenu: a pressed card
 * is looked up by its object name, ChargeCoins takes the price or schedules the coin popup, and
 * the caller then opens the record. Card names must therefore match record names, and a card's
 * place in the list doubles as its page number. The selected keys link the screens, so each is
 * written before the rows, the grid or the next scene that depend on it. Delayed work holds a Ref
 * and does nothing once its target is gone.
 */
#include "minigames/car_race/menus/car_menus.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/services/ad_wrapper.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/car_race/analytics.h"
#include "minigames/car_race/coin_animator.h"
#include "minigames/car_race/records/records.h"

namespace car_race {
namespace {

// Seconds between a refused charge and the popup. The refusal shake lasts 0.45 s, so it has ended
// by the time the popup appears.
constexpr float kChargeRefusedDelay = 1.0f;
constexpr float kGreyedAlpha = 0.7f;

// A purse that was never stored counts as 0 coins.
int TotalCoins() { return engine::Prefs::GetInt(kTotalCoinsKey, 0); }

/// The name of the button pressed last, empty when there is none.
std::string PressedName() {
  engine::Object* pressed = engine::Input::LastSelectedObject();
  return pressed ? pressed->name() : std::string();
}

engine::Object* PressedObject() { return engine::Input::LastSelectedObject(); }

// The motion component is added on a button's first purchase answer and reused afterwards, so
// cards need no set-up for it.
void PlayMotion(engine::Object* button, const char* state) {
  if (!button) return;
  UnlockMotion* motion = button->Get<UnlockMotion>();
  if (!motion) motion = &button->Add<UnlockMotion>();
  motion->Play(state);
}

/// A card's price and lock: an open record shows neither; a locked one its price.
void ShowLock(engine::Button& card, bool locked, int cost, size_t lockChild) {
  // Locked cards stay pressable as well, because pressing one is how it is bought.
  card.SetInteractable(true);
  engine::Label* price = card.object().GetInChildren<engine::Label>(true);
  // The lock is found by position, and a card with too few children simply has none: lockChild 1
  // needs at least two children.
  engine::Object* lock = card.object().childCount() > lockChild ? &card.object().child(lockChild) : nullptr;
  if (!locked) {
    if (price) price->SetText("");
    if (lock) lock->SetActive(false);
  } else {
    if (price) price->SetText(std::to_string(cost));
    if (lock) lock->SetActive(true);
  }
}

// Looks at direct children only and returns the first match, or -1 when the root is null or no
// child has the name.
int ChildIndexNamed(engine::Object* root, const std::string& name) {
  if (!root) return -1;
  for (size_t i = 0; i < root->childCount(); ++i) {
    if (root->child(i).name() == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// --- purchase answers -------------------------------------------------------------------------

void UnlockMotion::Play(const std::string& state) {
  // Kept even when the name matches neither animation below, in which case the button is only
  // reset to rest.
  played = state;
  engine::Transform& t = transform();
  // Running tweens are dropped and the pose reset before a new answer starts. Without this, a
  // press in the middle of a hop could begin from a scale such as 1.1, and a shake cut short could
  // leave the button tilted.
  engine::tween::CancelAll(object());
  t.SetLocalScale(1.0f);
  t.SetLocalAngle(0.0f);
  if (state == kSuccess) {
    engine::tween::Sequence()
        .Append(engine::tween::ScaleTo(t, 1.18f, 0.15f).Ease(engine::Ease::OutQuad))
        .Append(engine::tween::ScaleTo(t, 1.0f, 0.35f).Ease(engine::Ease::OutBack));
  } else if (state == kFailure) {
    engine::tween::ShakeRotation(t, 0.45f, {0.0f, 0.0f, 9.0f});
  }
}

// --- capability rows --------------------------------------------------------------------------

void CapabilityControl::OnCreated() {
  engine::log::Info("CapabilityControl start");
  // The indicators have to be gathered before the button status is set, since their number is the
  // highest level. With an empty list the button would count as fully upgraded.
  capLevels.clear();
  CollectIndicators(object());
  SetButtonStatus();
}

// Walks the whole subtree depth first, parents before their children. That order decides which
// indicator lights first, so rearranging the hierarchy changes how a level is displayed.
void CapabilityControl::CollectIndicators(engine::Object& under) {
  for (size_t i = 0; i < under.childCount(); ++i) {
    engine::Object& c = under.child(i);
    if (c.CompareTag(kCapLevelTag)) capLevels.emplace_back(c);
    CollectIndicators(c);
  }
}

void CapabilityControl::SetCap(int value) {
  capLevel = value;
  for (size_t i = 0; i < capLevels.size(); ++i) {
    // Level 2 of 5 lights indicators 0 and 1 and hides 2, 3 and 4. An indicator that no longer
    // exists is skipped but still counts towards the maximum.
    if (engine::Object* pip = capLevels[i].get()) pip->SetActive(static_cast<int>(i) < capLevel);
  }
  SetButtonStatus();
}

void CapabilityControl::IncrementCap() {
  // At the last level this does nothing, so capLevel cannot be raised past the number of
  // indicators from here.
  if (capLevel < static_cast<int>(capLevels.size())) SetCap(capLevel + 1);
}

bool CapabilityControl::MaxLevelReached() const { return capLevel == static_cast<int>(capLevels.size()); }

// The price follows the level already reached: level 0 pays 100 for the first step, level 2 pays
// 300 for the third.
int CapabilityControl::CurrentLevelCost() const { return capLevel * 100 + 100; }

void CapabilityControl::CarSelectionChanged() {
  CarsInfo* registry = CarsInfo::Instance();
  CarInfo* car = registry ? registry->GetCurrentCarInfo() : nullptr;
  // The row's object name selects the capability, so renaming the object in the scene detaches it
  // from the car's record.
  const std::string& row = object().name();
  if (car && row == "speed") return SetCap(car->speed);
  if (car && row == "stability") return SetCap(car->stability);
  if (car && row == "jump") return SetCap(car->jump);
  // With no current car or an unknown row name the level stays as it was, but the indicators and
  // the button are still refreshed.
  SetCap(capLevel);
}

void CapabilityControl::SetButtonStatus() {
  // Three things close the button: a full row, no current car, and a car that is still locked. The
  // last two are checked only when a car registry exists.
  bool usable = capLevel < static_cast<int>(capLevels.size());
  if (CarsInfo* registry = CarsInfo::Instance()) {
    const CarInfo* car = registry->GetCurrentCarInfo();
    usable = usable && car && !car->isLocked;
  }
  engine::CanvasGroup* group = Get<engine::CanvasGroup>();
  if (!group) group = &object().Add<engine::CanvasGroup>();
  group->SetInteractable(usable);
  group->SetAlpha(usable ? 1.0f : kGreyedAlpha);
  // A closed button shows no price, so a full row does not advertise a level beyond its last.
  if (engine::Label* price = object().GetInChildren<engine::Label>(true)) price->SetText(usable ? std::to_string(CurrentLevelCost()) : "");
}

// --- the get-coins popup ------------------------------------------------------------------------

void GetCoinsPopup::WatchVideoButtonClicked() {
  foundation::AdWrapper* ads = foundation::AdWrapper::Instance();
  if (!ads || !ads->HasRewardedVideo()) return;
  LogEvent("rewarded_videos", settings.analyticEventsPrefix, "start");
  // The answer comes after the video, when the popup may already be destroyed, so the callback
  // holds a Ref instead of a bare pointer.
  ads->ShowRewardedVideo([self = engine::Ref<GetCoinsPopup>(*this)] { self.IfAlive([](GetCoinsPopup& p) { p.RewardVideoComplete(); }); });
}

void GetCoinsPopup::RewardVideoComplete() {
  // The reward is added to the balance as it stands now, not as it was when the video began. The
  // coins are stored before the animation starts and do not depend on an animator being set.
  engine::Prefs::SetInt(kTotalCoinsKey, TotalCoins() + kRewardCoins);
  if (settings.coinAnimator) settings.coinAnimator->StartAnimation(kRewardCoins);
  LogEvent("rewarded_videos", settings.analyticEventsPrefix, "completion");
}

// --- what both menus share ------------------------------------------------------------------------

bool PurseMenu::ChargeCoins(int requiredCoins) {
  // A purse holding exactly the price can pay: 300 coins for a cost of 300 pass and leave 0.
  if (TotalCoins() < requiredCoins) {
    // The offer is delayed and owned by the menu's object, while the shake runs on the pressed
    // card. The caller gets false at once and must leave the record unchanged.
    engine::tween::DelayedCall(kChargeRefusedDelay, [self = engine::Ref<PurseMenu>(*this)] {
      self.IfAlive([](PurseMenu& m) { m.ShowGetCoinsPopup(); });
    }).Owner(object());
    return false;
  }
  engine::Prefs::SetInt(kTotalCoinsKey, TotalCoins() - requiredCoins);
  ShowCoins();
  return true;
}

void PurseMenu::ShowGetCoinsPopup() {
  foundation::AdWrapper* ads = foundation::AdWrapper::Instance();
  // The popup is offered only while a video is ready, as it would otherwise have nothing to give.
  if (!ads || !ads->HasRewardedVideo()) return;
  GetCoinsPopup* popup = object().GetInChildren<GetCoinsPopup>(true);
  if (!popup) return engine::log::Warning("{}: no get-coins popup to offer", object().path());
  // A popup with a frame component is opened through it; one without is just switched on.
  if (auto* frame = popup->Get<engine::Popup>()) {
    frame->Open();
  } else {
    popup->object().SetActive(true);
  }
}

// Handles the coins, the event and the card's look, but not the record itself: on true the caller
// still has to call Locked(false) on it. lockChild is the lock's position in the card, 1 for cars
// and 0 for maps.
bool PurseMenu::BuyPressed(const std::string& record, int cost, const char* unlockEvent, const char* refusedEvent, size_t lockChild) {
  // The card is taken from the last selected object, so this must run while handling the press on
  // that card. It may be null, in which case the purchase goes through without any visible answer.
  engine::Object* card = PressedObject();
  if (!ChargeCoins(cost)) {
    LogEvent(refusedEvent, "click", record);
    PlayMotion(card, UnlockMotion::kFailure);
    return false;
  }
  LogEvent(unlockEvent, "id", record);
  PlayMotion(card, UnlockMotion::kSuccess);
  // The card is redrawn as open here, because the lists call ShowLock for their cards only at
  // scene start.
  if (auto* button = card ? card->Get<engine::Button>() : nullptr) ShowLock(*button, false, cost, lockChild);
  return true;
}

void PurseMenu::PlayClick() { foundation::SoundManager::Instance().PlayClickSound(); }

void PurseMenu::PlayClickSound() {
  if (clickSound) {
    foundation::SoundManager::Instance().PlaySound(clickSound, true);
  } else {
    PlayClick();
  }
}

void PurseMenu::ShowCoins() {
  if (coinsCountText) coinsCountText->SetText(std::to_string(TotalCoins()));
}

// The result is indexed by page number, and saved names are turned into pages by child position.
// Both agree only while each direct child of the root carries exactly one button; a second button
// inside a card would shift all later ones.
std::vector<engine::Ref<engine::Button>> PurseMenu::ButtonsUnder(engine::Object* root) {
  std::vector<engine::Ref<engine::Button>> out;
  if (!root) return out;
  for (engine::Button* b : root->GetAllInChildren<engine::Button>(true)) out.emplace_back(*b);
  return out;
}

engine::ScrollView* PurseMenu::Pages() const { return object().GetInChildren<engine::ScrollView>(true); }

foundation::SceneController* PurseMenu::Scenes() const { return scene().FindObjectOfType<foundation::SceneController>(true); }

// --- the garage -----------------------------------------------------------------------------------

CarSelectionMenu::CarSelectionMenu(Settings s) : PurseMenu(s.coinsCountText, s.clickSound), settings(std::move(s)) {}

void CarSelectionMenu::OnSceneStart() {
  // The purse label is filled first, then the cards, and the scroll to the saved car follows after
  // kScrollDelay.
  ShowCoins();
  items_ = ButtonsUnder(settings.itemsRoot.get());
  CarsInfo* registry = CarsInfo::Instance();
  for (const auto& item : items_) {
    const CarInfo* car = registry ? registry->GetCarInfo(item->object().name()) : nullptr;
    if (!car) {
      engine::log::Error("{}: the car card {} has no record", object().path(), item->object().name());
      // A card without a record keeps its place in items_, so the page numbers of the cards after
      // it stay right.
      continue;
    }
    ShowLock(*item, car->isLocked, car->cost, 1);
  }
  engine::tween::DelayedCall(kScrollDelay, [self = engine::Ref<CarSelectionMenu>(*this)] {
    self.IfAlive([](CarSelectionMenu& m) { m.ScrollToSelectedItem(); });
  });
}

void CarSelectionMenu::ScrollToSelectedItem() {
  if (items_.empty()) return;
  const std::string chosen = engine::Prefs::GetString(kSelectedCarKey, "");
  int page = 0;
  if (!chosen.empty()) {
    page = ChildIndexNamed(settings.itemsRoot.get(), chosen);
    // The index counts children while items_ counts buttons, so it is checked against both ends.
    // An unknown name gives -1 and falls back to page 0.
    if (page < 0 || page >= static_cast<int>(items_.size())) {
      engine::log::Warning("{}: no car card is named {}; the first is shown", object().path(), chosen);
      page = 0;
    }
  }
  // The resolved name is written back, so an empty or unknown choice becomes a real card before
  // the rows refresh.
  engine::Prefs::SetString(kSelectedCarKey, items_[static_cast<size_t>(page)]->object().name());
  if (engine::ScrollView* pages = Pages()) pages->GoToPage(page);
  RefreshCapabilitiesButtons();
}

void CarSelectionMenu::SelectionChangeEnd(int pageIndex) {
  // Page numbers outside the card list are ignored and the earlier choice stays.
  if (pageIndex < 0 || pageIndex >= static_cast<int>(items_.size())) return;
  engine::Prefs::SetString(kSelectedCarKey, items_[static_cast<size_t>(pageIndex)]->object().name());
  RefreshCapabilitiesButtons();
}

// A press on an open car stores it and moves on. A press on a locked car only tries to buy it, so
// the player stays in the garage and needs a second press to go on.
void CarSelectionMenu::ControlClicked() {
  PlayClickSound();
  CarsInfo* registry = CarsInfo::Instance();
  const std::string name = PressedName();
  CarInfo* car = registry ? registry->GetCarInfo(name) : nullptr;
  if (!car) return engine::log::Error("{}: the pressed card {} has no car record", object().path(), name);
  if (!car->isLocked) {
    engine::Prefs::SetString(kSelectedCarKey, car->name);
    if (foundation::SceneController* scenes = Scenes()) scenes->LoadNextScene();
    return;
  }
  if (!BuyPressed(car->name, car->cost, "car_unlock", "locked_car", 1)) return;
  // Reached only once the price is paid. The rows are refreshed after the unlock because a locked
  // car keeps their buttons closed.
  car->Locked(false);
  RefreshCapabilitiesButtons();
}

void CarSelectionMenu::Increment(CapabilityControl* row, const char* capability, const char* event) {
  // The order of these tests matters, since ChargeCoins takes the money as it answers: a missing
  // or full row has to be ruled out first. The price is also read before the level rises, so going
  // from level 1 to 2 costs 200.
  if (!row || row->MaxLevelReached() || !ChargeCoins(row->CurrentLevelCost())) return;
  row->IncrementCap();
  CarsInfo* registry = CarsInfo::Instance();
  if (CarInfo* car = registry ? registry->GetCurrentCarInfo() : nullptr) {
    // Held as a std::string so that the comparisons below look at the characters and not at
    // pointer addresses.
    const std::string which = capability;
    if (which == "speed") car->Speed(row->capLevel);
    if (which == "stability") car->Stability(row->capLevel);
    if (which == "jump") car->Jump(row->capLevel);
  }
  foundation::AnalyticsLogger::LogEvent(event, "level", row->capLevel);
}

void CarSelectionMenu::IncrementSpeed() { Increment(settings.speedControl.get(), "speed", "speed_upgrade"); }
void CarSelectionMenu::IncrementStability() { Increment(settings.stabilityControl.get(), "stability", "stability_upgrade"); }
void CarSelectionMenu::IncrementJump() { Increment(settings.jumpControl.get(), "jump", "jump_upgrade"); }

// Runs after the selected car or its lock has changed; each row then reads its own level from the
// current car.
void CarSelectionMenu::RefreshCapabilitiesButtons() {
  for (CapabilityControl* row : {settings.speedControl.get(), settings.stabilityControl.get(), settings.jumpControl.get()}) {
    if (row) row->CarSelectionChanged();
  }
}

// --- the level grid ---------------------------------------------------------------------------------

void LevelGrid::RefreshGrid() {
  MapsInfo* maps = MapsInfo::Instance();
  const MapInfo* map = maps ? maps->GetMapInfo(engine::Prefs::GetString(kSelectedMapKey, "")) : nullptr;
  // Without a record for the selected map the grid keeps its previous look.
  if (!map) return;
  for (const auto& ref : settings.buttons) {
    engine::Button* button = ref.get();
    if (!button) continue;
    int n = 0;
    try {
      // std::stoi throws for a name that does not start with a number or is out of range; that
      // cell is skipped and the rest are still drawn.
      n = std::stoi(button->object().name());
    } catch (...) {
      engine::log::Warning("{}: a level cell without a number", button->object().path());
      continue;
    }
    engine::Object* label = button->object().childCount() > 0 ? &button->object().child(0) : nullptr;
    auto* picture = button->Get<engine::Image>();
    // Each cell is first set up as completed and then corrected, which also undoes the look left
    // by the map shown before. With currentLevel 3, cells 1 and 2 stay completed, 3 gets the
    // uncompleted picture, and 4 onwards are locked with their number hidden.
    if (label) label->SetActive(true);
    if (picture) picture->SetSprite(settings.completedLevelSprite);
    // On a locked map the pictures still show progress, but no cell can be pressed.
    button->SetInteractable(!map->isLocked);
    if (n == map->currentLevel && picture) picture->SetSprite(settings.uncompletedLevelSprite);
    if (n > map->currentLevel) {
      if (picture) picture->SetSprite(settings.lockedLevelSprite);
      if (label) label->SetActive(false);
      button->SetInteractable(false);
    }
  }
}

void LevelGrid::LevelClicked() {
  foundation::SoundManager::Instance().PlayClickSound();
  int level = 0;
  try {
    level = std::stoi(PressedName());
  } catch (...) {
    return engine::log::Error("{}: the pressed level cell has no number", object().path());
  }
  // Stored before the scene changes; a name without a number has already returned above and leaves
  // the earlier level in place.
  engine::Prefs::SetInt(kSelectedLevelKey, level);
  if (auto* scenes = scene().FindObjectOfType<foundation::SceneController>(true)) scenes->LoadNextScene();
}

// --- the map screen ---------------------------------------------------------------------------------

MapSelectionMenu::MapSelectionMenu(Settings s) : PurseMenu(s.coinsCountText, s.clickSound), settings(std::move(s)) {}

void MapSelectionMenu::OnSceneStart() {
  if (MapsInfo* maps = MapsInfo::Instance()) mapsInfo = engine::Ref(*maps);
  if (LevelGrid* grid = object().GetInChildren<LevelGrid>(true)) levelGrid = engine::Ref(*grid);
  // The cards must be listed before the choice below, because GetFirstUncompletedMap walks this
  // list.
  items = ButtonsUnder(settings.itemsRoot.get());

  std::string chosen = engine::Prefs::GetString(kSelectedMapKey, "");
  // The map is settled in three steps: the saved one, else the first unfinished one, else the
  // first card. With no cards at all an empty name is stored.
  if (chosen.empty()) chosen = GetFirstUncompletedMap();
  if (chosen.empty() && !items.empty()) chosen = items.front()->object().name();
  engine::Prefs::SetString(kSelectedMapKey, chosen);

  for (const auto& item : items) {
    const MapInfo* map = mapsInfo ? mapsInfo->GetMapInfo(item->object().name()) : nullptr;
    if (map) ShowLock(*item, map->isLocked, map->cost, 0);
  }
  // The name is captured by value because this function has returned, and its local string is
  // gone, by the time the call runs.
  engine::tween::DelayedCall(kScrollDelay, [self = engine::Ref<MapSelectionMenu>(*this), chosen] {
    self.IfAlive([&chosen](MapSelectionMenu& m) {
      int page = ChildIndexNamed(m.settings.itemsRoot.get(), chosen);
      if (page < 0) return engine::log::Warning("{}: no map card is named {}", m.object().path(), chosen);
      if (engine::ScrollView* pages = m.Pages()) pages->GoToPage(page);
    });
  });
  ShowCoins();
  // RefreshGrid reads the selected map from the preferences, so it has to come after the key is
  // written above.
  if (levelGrid) levelGrid->RefreshGrid();
}

std::string MapSelectionMenu::GetFirstUncompletedMap() const {
  MapsInfo* maps = mapsInfo ? mapsInfo.get() : MapsInfo::Instance();
  if (!maps) return {};
  for (const auto& item : items) {
    const MapInfo* map = maps->GetMapInfo(item->object().name());
    // A map at level 5 of 10 qualifies and one at 10 of 10 does not. Locked maps are not skipped,
    // and cards without a record are passed over.
    if (map && map->currentLevel < map->levelCount) return item->object().name();
  }
  return {};
}

void MapSelectionMenu::SelectionChangeEnd(int pageIndex) {
  if (pageIndex < 0 || pageIndex >= static_cast<int>(items.size())) return;
  engine::Prefs::SetString(kSelectedMapKey, items[static_cast<size_t>(pageIndex)]->object().name());
  if (levelGrid) levelGrid->RefreshGrid();
}

void MapSelectionMenu::ControlClicked() {
  PlayClickSound();
  MapInfo* map = mapsInfo ? mapsInfo->GetMapInfo(PressedName()) : nullptr;
  if (!map) return;
  // The level is capped at the map's last one: a current level of 11 on a map of 10 stores 10.
  // This happens before the lock is checked, so a press on a locked map stores a level too.
  engine::Prefs::SetInt(kSelectedLevelKey, std::min(map->currentLevel, map->levelCount));
  if (!map->isLocked) {
    if (foundation::SceneController* scenes = Scenes()) scenes->LoadNextScene();
    return;
  }
  if (!BuyPressed(map->name, map->cost, "map_unlock", "locked_map", 0)) return;
  // The lock is cleared before the grid is redrawn, as the grid decides from it whether cells can
  // be pressed.
  map->Locked(false);
  if (levelGrid) levelGrid->RefreshGrid();
}

// --- the older carousel -------------------------------------------------------------------------------

void MapSelectionMenu_::ReadMaps() {
  maps_.clear();
  engine::Object* root = settings.mapsRoot.get();
  if (!root) return;
  for (size_t i = 0; i < root->childCount(); ++i) {
    // Children without an image are left out, so maps_ may be shorter than the child list.
    if (auto* picture = root->child(i).Get<engine::Image>()) maps_.emplace_back(*picture);
  }
  lastMapIndex = static_cast<int>(maps_.size()) - 1;
}

// Moves the picture vertically out of place, then calls the given second half on this component.
// The picture is remembered in moving, a single slot that the second half reads.
void MapSelectionMenu_::SlideAway(engine::Image& picture, void (MapSelectionMenu_::*then)()) {
  moving = engine::Ref(picture);
  engine::RectTransform& r = picture.rect();
  // For a rect whose lower edge is at -100 the target is -200.
  const float away = 2.0f * r.rect().min.y;
  engine::tween::Value<float>(r.anchoredPosition().y, away, kSlideSeconds, [rr = engine::Ref(r)](float y) {
    // x is read anew at each step, so only the height is driven by this tween.
    rr.IfAlive([y](engine::RectTransform& t) { t.SetAnchoredPosition({t.anchoredPosition().x, y}); });
  }).Owner(object());
  engine::tween::DelayedCall(kSlideSeconds, [self = engine::Ref<MapSelectionMenu_>(*this), then] {
    self.IfAlive([then](MapSelectionMenu_& m) { (m.*then)(); });
  }).Owner(object());
}

void MapSelectionMenu_::RightButtonClicked() {
  if (maps_.empty() || !maps_.back()) return;
  SlideAway(*maps_.back(), &MapSelectionMenu_::RightButtonAnimationPart2);
}

void MapSelectionMenu_::LeftButtonClicked() {
  if (maps_.empty() || !maps_.front()) return;
  SlideAway(*maps_.front(), &MapSelectionMenu_::LeftButtonAnimationPart2);
}

// Brings the last picture back as the first: A, B, C becomes C, A, B, and the next right press
// takes B.
void MapSelectionMenu_::RightButtonAnimationPart2() {
  engine::Image* picture = moving.get();
  if (!picture) return;
  engine::RectTransform& r = picture->rect();
  engine::tween::Value<float>(r.anchoredPosition().y, 0.0f, kSlideSeconds, [rr = engine::Ref(r)](float y) {
    rr.IfAlive([y](engine::RectTransform& t) { t.SetAnchoredPosition({t.anchoredPosition().x, y}); });
  }).Owner(object());
  picture->object().SetSiblingIndex(0);
  // maps_ must follow the new sibling order, or the next press would pick the same picture again.
  ReadMaps();
}

// The mirror of the right-hand move: the first picture returns as the last, so A, B, C becomes B,
// C, A.
void MapSelectionMenu_::LeftButtonAnimationPart2() {
  engine::Image* picture = moving.get();
  if (!picture) return;
  engine::RectTransform& r = picture->rect();
  engine::tween::Value<float>(r.anchoredPosition().y, 0.0f, kSlideSeconds, [rr = engine::Ref(r)](float y) {
    rr.IfAlive([y](engine::RectTransform& t) { t.SetAnchoredPosition({t.anchoredPosition().x, y}); });
  }).Owner(object());
  picture->object().SetAsLastSibling();
  ReadMaps();
}

// --- panels and scene starts ------------------------------------------------------------------------

void BaseMenu::ShowNextMenu() {
  object().SetActive(false);
  if (nextMenu) nextMenu->object().SetActive(true);
}

void BaseMenu::ShowPreviousMenu() {
  object().SetActive(false);
  if (previousMenu) previousMenu->object().SetActive(true);
}

void StartSceneController::OnSceneStart() {
  Initialize();
  // An empty car name makes the garage open on its first card.
  engine::Prefs::SetString(kSelectedCarKey, "");
}

void CarsSceneController::OnSceneStart() {
  Initialize();
  // An empty map name makes the map screen search for the first unfinished map instead of
  // returning to the last one viewed.
  engine::Prefs::SetString(kSelectedMapKey, "");
}

void SceneInit::OnSceneStart() {
  engine::Prefs::SetString(kSelectedCarKey, "");
  engine::Prefs::SetString(kSelectedMapKey, "");
}

void LevelSelectionMenu::GoToPlayScene() { engine::LoadScene(kPlayScene); }

}  // namespace car_race
