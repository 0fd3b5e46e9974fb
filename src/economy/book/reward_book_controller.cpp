/*
 * Runs the reward book as fades, page builds and coroutines that wait on shared flags. The first
 * SetActive calls Init, which makes the tabs and then either draws the first building's page or
 * leaves the page to TakeUnlockedRewards. That routine and the advert path both use
 * NormalRewardTakeFlow, which takes one reward, closes the book, waits for the town and puts the
 * cell back. The page's maps and advert button are dropped by ClearPage and refilled by
 * CreateBuildingRewardGroups. While taking is set the tabs are hidden and ToggleActive returns at
 * once, so the cell in flight keeps its page.
 */
#include "economy/book/reward_book_controller.h"

#include <memory>

#include "economy/book/town_building_rewards_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/save/user_data.h"
#include "characters/camera/camera_controller.h"
#include "town/hud/game_currency_panel.h"

namespace economy {
namespace {

using foundation::BuildingName;
using foundation::RevicedByType;
using foundation::RewardState;

/// A flag a routine waits on; shared, so a callback that comes late never writes into a finished routine.
using Flag = std::shared_ptr<bool>;
Flag NewFlag() { return std::make_shared<bool>(false); }
std::function<void()> Raise(const Flag& f) {
  return [f] { *f = true; };
}
/// The wait holds a plain pointer: the flag is a local of the waiting routine, so it outlives the wait.
engine::WaitUntil Until(const Flag& f) {
  return engine::WaitUntil{[flag = f.get()] { return *flag; }};
}

/// Puts an interface element under another one where it stands on the screen now.
void MoveKeepingScreenPlace(engine::Object& item, engine::RectTransform& to) {
  auto* rect = item.Get<engine::RectTransform>();
  if (rect) rect->rect();  // lays the canvas out, so the position read next is current
  // Read before SetParent, while the element still stands in its old place; the new anchored
  // position is worked out from this point.
  glm::vec3 world = item.transform().position();
  item.SetParent(&to.object(), true);
  if (!rect) return;
  glm::vec3 local = to.transform().InverseTransformPoint(world);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // With both anchors in the middle, the anchored position is an offset from the parent's centre:
  // a local point (130, 40) under a centre of (100, 50) gives (30, -10).
  rect->SetAnchoredPosition(glm::vec2(local) - to.rect().centre());
}

}  // namespace

// Has to run before the book is first shown: Init goes straight to rewardManager and saveSystem,
// while audioService and adsService are tested before use.
void RewardBookController::Construct(foundation::AudioService& audio, RewardManager& rewards, foundation::AdsService& ads,
                                     foundation::SaveSystem& save) {
  audioService = audio;
  rewardManager = rewards;
  adsService = ads;
  saveSystem = save;
}

void RewardBookController::SetActive(bool active, float time, bool scrollToCurrent, std::function<void()> onComplete) {
  if (active && shown) return;
  AssignOnGiveReward(active);
  // Set before Init, because the routine that Init may start reads it to decide whether the book
  // has to be opened first.
  shown = active;
  if (settings.gameControlsPanel) settings.gameControlsPanel->SetEnabled(!active);
  if (active && !object().activeSelf()) {
    // Made faint before the object is switched on, so it does not appear at its old alpha ahead of
    // the fade.
    if (settings.canvasGroup) settings.canvasGroup->SetAlpha(kHiddenAlpha);
    object().SetActive(true);
  }
  if (!isInitialized) Init();

  // A fade still running would go on writing the same alpha as the new one.
  engine::tween::Cancel(fade);
  // Runs when the fade ends. The scroll is started without a callback, so onComplete comes as the
  // scroll begins and does not wait for its end.
  auto finish = [this, active, scrollToCurrent, onComplete = std::move(onComplete)] {
    if (active && scrollToCurrent) ScrollToGroup(rewardManager->CurrentGroup(shownBuilding), {});
    if (onComplete) onComplete();
  };
  if (settings.canvasGroup) {
    engine::CanvasGroup& group = *settings.canvasGroup;
    group.SetAlpha(active ? kHiddenAlpha : 1.0f);
    fade = engine::tween::Fade(group, active ? 1.0f : kHiddenAlpha, time).OnComplete(std::move(finish)).id();
    group.SetBlocksRaycasts(active);
    group.SetInteractable(active);
  } else {
    // Without a canvas group there is nothing to fade, but the callback still comes after the same
    // time, so routines waiting on it go on.
    fade = engine::tween::DelayedCall(time, std::move(finish)).id();
  }
  if (auto* camera = Camera()) camera->UIStateHandler(active);
}

void RewardBookController::ToggleActive() {
  // While the book hands its rewards to the street, the button waits for it.
  if (taking) return;
  // Judged by what is on the screen, not by the shown flag. Early in a fade-in, at alpha 0.05, the
  // book still counts as hidden; the tap then asks it to show, and SetActive returns because shown
  // is already true.
  bool visible = settings.canvasGroup && settings.canvasGroup->alpha() > kShownAlpha && object().activeInHierarchy();
  SetActive(!visible, kFadeSeconds, true);
}

bool RewardBookController::HasUnlockedReward() const { return rewardManager && rewardManager->NumberOfUnlockedRewards() > 0; }

bool RewardBookController::tabsShown() const {
  return settings.buildingTabsParent && settings.buildingTabsParent->activeSelf();
}

void RewardBookController::OnActivated() {
  // Covers the object being switched on by something other than SetActive; when SetActive has
  // subscribed already, AssignOnGiveReward ignores the repeat.
  AssignOnGiveReward(true);
  if (auto* camera = Camera()) camera->UIStateHandler(true);
}

void RewardBookController::OnDeactivated() {
  AssignOnGiveReward(false);
  if (auto* camera = Camera()) camera->UIStateHandler(false);
}

void RewardBookController::OnSceneStart() {
  if (shown && !isInitialized) Init();
}

void RewardBookController::AssignOnGiveReward(bool assign) {
  // Repeated calls with the same value are dropped, so one advert is not handled twice. Without an
  // ads service the flag stays as it was, and a later call can still subscribe.
  if (assign == onGiveRewardAssigned || !adsService) return;
  onGiveRewardAssigned = assign;
  if (assign) {
    adListener = adsService->OnGiveReward.Add(*this, [this] { RewardAdWatchedHandler(); });
    engine::log::Info("reward ad event assigned");
  } else {
    adsService->OnGiveReward.Remove(adListener);
    engine::log::Info("reward ad event removed");
  }
}

town::CameraController* RewardBookController::Camera() {
  if (!settings.cameraController) {
    if (auto* found = scene().FindObjectOfType<town::CameraController>()) settings.cameraController = *found;
  }
  return settings.cameraController.get();
}

void RewardBookController::Init() {
  // The testing switches may be set in the scene's settings, so they are cleared here before any
  // page reads them.
  if (!foundation::UserData::testingMode) {
    settings.skipAd = false;
    settings.allowWatchAdForAll = false;
  }
  isInitialized = true;
  groupRewardsDict.clear();
  cells.clear();
  tabs.clear();

  std::vector<foundation::RewardsOfBuilding> unlocked = saveSystem->rewardsData.GetAllRewardsByState(RewardState::UNLOCKED);
  // Read before the list is moved into the routine; the loop below still needs the answer.
  bool takesFirst = !unlocked.empty();
  if (takesFirst) StartRoutine(TakeUnlockedRewards(std::move(unlocked)));

  bool first = true;
  for (const auto& asset : rewardManager->BuildingRewardsReadOnly()) {
    InstansiateBuildingTab(asset->buildingName, asset->buildingIcon);
    // With rewards waiting, no first page is drawn here: TakeUnlockedRewards picks the page
    // through SwitchToBuilding. The tabs are made in either case.
    if (first && !takesFirst) CreateBuildingRewardGroups(*asset);
    first = false;
  }
}

void RewardBookController::InstansiateBuildingTab(BuildingName name, const std::string& icon) {
  if (!settings.buildingTabTemplate || !settings.buildingTabsParent) return;
  engine::Object& o = scene().Instantiate(settings.buildingTabTemplate, std::string(foundation::Name(name)) + " Tab",
                                          settings.buildingTabsParent.get());
  auto* tab = o.GetInChildren<BuildingTab>(true);
  if (!tab) return;
  tab->SetBuilding(name, icon);
  tab->OnBuildingTabClicked.Add(*this, &RewardBookController::HandelBuildingTabPressed);
  tabs[name] = *tab;
  // The page may have been chosen before its tab exists, so the tab is compared with shownBuilding
  // here as well as in CreateBuildingRewardGroups.
  tab->SetTabState(name == shownBuilding ? BuildingTab::TabState::Selected : OwnedState(name));
}

BuildingTab::TabState RewardBookController::OwnedState(BuildingName name) const {
  return rewardManager->IsBuildingOpen(name) ? BuildingTab::TabState::Open : BuildingTab::TabState::Closed;
}

void RewardBookController::CreateBuildingRewardGroups(BuildingRewards& asset) {
  // A tab left goes back to what ownership gives it: the first page may be a building not owned yet.
  if (auto it = tabs.find(shownBuilding); it != tabs.end() && it->second) it->second->SetTabState(OwnedState(shownBuilding));
  // Set before the rows are made, since CreateGameRewards looks up its reward data by
  // shownBuilding. On the first page the old value is UNDEFINED.
  shownBuilding = asset.buildingName;
  if (auto it = tabs.find(shownBuilding); it != tabs.end() && it->second) it->second->SetTabState(BuildingTab::TabState::Selected);

  if (!settings.groupRewardsParent || !settings.rewardGroupTemplate) return;
  int n = 0;
  for (GroupRewards& group : asset.groupRewards) {
    engine::Object& row = scene().Instantiate(settings.rewardGroupTemplate, "Group " + std::to_string(++n),
                                              &settings.groupRewardsParent->object());
    // The key is the group's address inside the asset, which is why the loop goes by reference.
    // GroupObject compares addresses, so the asset's list must not be reallocated or replaced
    // while the page stands.
    groupRewardsDict.emplace_back(&group, row);
    CreateGameRewards(group, row);
    // The gift box waits on the row until its gift is out in the street; a group without one has none.
    if (engine::Object* gift = row.Find(kGiftName)) {
      GameReward& groupGift = group.groupReward;
      gift->SetActive(!groupGift.RewardSprite().empty() &&
                      rewardManager->GetRewardData(shownBuilding, groupGift.Id()).rewardState != RewardState::TAKEN);
    }
  }
  if (auto* layout = settings.groupRewardsParent->Get<engine::LayoutGroup>()) layout->RebuildNow();
}

void RewardBookController::CreateGameRewards(GroupRewards& group, engine::Object& groupObject) {
  if (!settings.rewardCellTemplate) return;
  for (GameReward& reward : group.gameRewards) {
    engine::Object& o = scene().Instantiate(settings.rewardCellTemplate, "Reward " + reward.Id(), &groupObject);
    auto* cell = o.GetInChildren<RewardItem>(true);
    if (!cell) continue;
    cell->rewardData = rewardManager->GetRewardData(shownBuilding, reward.Id());
    cell->SetRewardImage(reward.RewardSprite(), cell->rewardData.rewardState != RewardState::TAKEN);
    cell->ShowState(cell->rewardData.rewardState);
    // Keyed by reward id, so ids have to differ within a page; a second cell with the same id
    // would replace the first in the map.
    cells[reward.Id()] = *cell;

    // The flag belongs to the book and not to this call, so it holds across the page's groups
    // until ClearPage resets it. With cells TAKEN, NOT_RECEIVED, NOT_RECEIVED the second is
    // considered and the third is passed over, even when the second got no button.
    if (cell->rewardData.rewardState == RewardState::NOT_RECEIVED && !watchAdsButtonPlaced) {
      if (settings.allowWatchAdForAll || rewardManager->IsNextRewardEligableByAd(shownBuilding)) {
        CreateWatchAdButton(nullptr, *cell, false);
      }
      // Rewards unlock in book order, so only the page's first one not received can be bought.
      watchAdsButtonPlaced = true;
    }
    // Cells without the advert button are connected too; HandleRewardClicked sorts them out by
    // hasAdButton, which can move to another cell later.
    cell->OnRewardClicked.Add(*this, &RewardBookController::HandleRewardClicked);
    engine::log::Info("reward with ID {} Loaded", reward.Id());
  }
}

void RewardBookController::CreateWatchAdButton(GameReward*, RewardItem& cell, bool) {
  if (!settings.watchAdButtonTemplate) return;
  engine::Object& button = scene().Instantiate(settings.watchAdButtonTemplate, "Watch Ad", &cell.object());
  if (auto* b = button.GetInChildren<engine::Button>(true)) {
    // The click holds a Ref and tests it, so a press after the cell is gone does nothing.
    engine::Ref<RewardItem> target = cell;
    b->OnClick.Add(*this, [this, target] {
      if (target) HandleRewardClicked(*target);
    });
  }
  adButton = button;
  watchAdsButtonPlaced = true;
  // Lets a click on the cell itself count as a click on the button; HandleRewardClicked ignores
  // cells without this mark.
  cell.hasAdButton = true;
}

void RewardBookController::ClearPage() {
  if (adButton) adButton->Destroy();
  adButton = engine::Ref<engine::Object>();
  watchAdsButtonPlaced = false;
  groupRewardsDict.clear();
  cells.clear();
  if (!settings.groupRewardsParent) return;
  // Taken out at once, so the new page's rows count from the first place.
  engine::Object& content = settings.groupRewardsParent->object();
  while (content.childCount() > 0) {
    engine::Object& row = content.child(content.childCount() - 1);
    row.SetActive(false);
    // The loop ends because this lowers childCount; Destroy alone is not relied on to take the row
    // out of the content at once.
    row.SetParent(nullptr, false);
    row.Destroy();
  }
}

void RewardBookController::SwitchToBuilding(BuildingName building) {
  // The same building is built again when its page has no cells, as after a ClearPage.
  if (building == shownBuilding && !cells.empty()) return;
  // Looked up before ClearPage, so a building without an asset leaves the present page standing.
  BuildingRewards* asset = rewardManager->GetBuildingRewards(building);
  if (!asset) return;
  ClearPage();
  CreateBuildingRewardGroups(*asset);
}

void RewardBookController::HandelBuildingTabPressed(engine::Object&, BuildingName building) {
  SwitchToBuilding(building);
  // Only the last tab of a quick run of taps scrolls, once its own page is the one shown.
  engine::tween::Cancel(tabScroll);
  // The building is compared again when the delay ends, because SwitchToBuilding may have kept the
  // old page or another one may have been opened since. With taps at 0 and 0.3 seconds, the first
  // scroll is cancelled and the second starts at 0.8.
  tabScroll = engine::tween::DelayedCall(kTabScrollDelay, [this, building] {
                if (shownBuilding == building) ScrollToGroup(rewardManager->CurrentGroup(building), {});
              }).id();
}

engine::Object* RewardBookController::GroupObject(GroupRewards* group) const {
  for (const auto& [g, row] : groupRewardsDict) {
    if (g == group && row) return row.get();
  }
  return nullptr;
}

void RewardBookController::ScrollToGroup(GroupRewards* group, std::function<void()> onComplete) {
  engine::Object* row = group ? GroupObject(group) : nullptr;
  if (!row) {
    engine::log::Error("Group reward not found to scroll to");
    return;
  }
  ScrollToGroup(*row, std::move(onComplete));
}

void RewardBookController::ScrollToGroup(engine::Object& groupObject, std::function<void()> onComplete) {
  StopRoutine(scrollingRoutine);
  scrollingRoutine = {};
  int index = groupObject.siblingIndex();
  // A row already scrolled to needs no wait. Of two rewards taken one after the other from the
  // same row, the first waits out the scroll and the second goes on immediately.
  if (index == currentShownGroupIndex) {
    if (onComplete) onComplete();
    return;
  }
  currentShownGroupIndex = index;
  engine::log::Info("scrolling to group {}", index);
  auto* rect = groupObject.Get<engine::RectTransform>();
  if (settings.scroll && rect) settings.scroll->ScrollToItem(*rect, kScrollSeconds);
  // The lambda captures nothing and takes its values as parameters: parameters are copied into the
  // coroutine's frame, while captures would die with the temporary lambda at the end of this
  // statement.
  scrollingRoutine = StartRoutine([](RewardBookController* book, std::function<void()> done) -> engine::Routine {
    // Waits for the same length that ScrollToItem was given, so the callback comes as the scroll
    // ends.
    co_await engine::RealSeconds{kScrollSeconds};
    // Cleared before the callback, which may start another scroll; that scroll would otherwise
    // stop the routine it is being called from.
    book->scrollingRoutine = {};
    if (done) done();
  }(this, std::move(onComplete)));
}

void RewardBookController::MoveGiftToTakePosition(engine::Object& gift, std::function<void()> onComplete) {
  // With no place to move to, the callback still runs, because NormalRewardTakeFlow waits on it.
  if (!settings.giftPositionWhenTaking) {
    if (onComplete) onComplete();
    return;
  }
  MoveKeepingScreenPlace(gift, *settings.giftPositionWhenTaking);
  auto* rect = gift.Get<engine::RectTransform>();
  if (!rect) {
    if (onComplete) onComplete();
    return;
  }
  // Height and side run as separate tweens, and each setter reads the other axis afresh so that
  // neither undoes the other. Both end at 0, the middle of the target, since
  // MoveKeepingScreenPlace centred the anchors.
  engine::tween::To(
      *rect, [rect] { return rect->anchoredPosition().y; },
      [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, 0.0f, kGiftRiseSeconds);
  auto slide = engine::tween::To(
                   *rect, [rect] { return rect->anchoredPosition().x; },
                   [rect](float x) { rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); }, 0.0f, kGiftSlideSeconds)
                   .Ease(engine::Ease::OutCubic);
  // Hung on the slide because it is the longer tween, 1.5 seconds against 1.0 for the rise. If the
  // rise is ever made longer, the callback has to move to it.
  if (onComplete) slide.OnComplete(std::move(onComplete));
}

void RewardBookController::PlayAudio(const std::string& clip) {
  if (audioService && !clip.empty()) audioService->PlaySoundByName(clip);
}

void RewardBookController::HandleRewardClicked(RewardItem& cell) {
  if (!cell.hasAdButton) return;
  // In testing the reward is given without an advert. Otherwise nothing is given here: the reward
  // comes through OnGiveReward, which AssignOnGiveReward has tied to RewardAdWatchedHandler.
  if (settings.skipAd) {
    RewardAdWatchedHandler();
    return;
  }
  if (adsService) adsService->ShowRewardedAd();
}

engine::Routine RewardBookController::TakeUnlockedRewards(std::vector<foundation::RewardsOfBuilding> list) {
  // The list points into the saved book, which grows as gifts are added: keep the ids.
  std::vector<std::pair<BuildingName, std::vector<std::string>>> waiting;
  for (const auto& building : list) {
    auto& ids = waiting.emplace_back(building.buildingName, std::vector<std::string>{}).second;
    for (const foundation::RewardData* r : building.buildingRewards) ids.push_back(r->rewardId);
  }
  taking = true;
  if (settings.buildingTabsParent) settings.buildingTabsParent->SetActive(false);
  for (const auto& [building, ids] : waiting) {
    // NormalRewardTakeFlow closes the book for a delivery, so it has to be open again, with its
    // fade finished, before the next page or cell is used.
    if (!shown) {
      Flag open = NewFlag();
      SetActive(true, kFadeSeconds, false, Raise(open));
      co_await Until(open);
    }
    SwitchToBuilding(building);
    for (const std::string& id : ids) {
      if (!shown) {
        Flag open = NewFlag();
        SetActive(true, kFadeSeconds, false, Raise(open));
        co_await Until(open);
      }
      GameReward* gift = rewardManager->GetGroupRewardIfElligable(building, id);
      // A gift without a picture has nothing to show, so the flow gets either a gift it can move
      // or null.
      if (gift && !gift->RewardSprite().empty()) {
        rewardManager->UnlockAndTakeGiftReward(building, *gift);
      } else {
        gift = nullptr;
      }
      co_await NormalRewardTakeFlow(building, id, {}, gift);
    }
  }
  if (settings.buildingTabsParent) settings.buildingTabsParent->SetActive(true);
  taking = false;
  // The book opened by itself for these; when none could go to the street it is still open.
  if (shown) SetActive(false, kFadeSeconds, false);
}

// Each step waits for the one before: scroll, take, lift the shadow, bring the gift, close,
// deliver, put the cell back. The id is passed by value so the coroutine keeps its own copy
// through the waits.
engine::Routine RewardBookController::NormalRewardTakeFlow(BuildingName building, std::string rewardId,
                                                           std::function<void()> onComplete, GameReward* giftReward) {
  auto found = cells.find(rewardId);
  if (found == cells.end() || !found->second) {
    // Nothing on the page to deliver: the reward is marked taken so that the book stops opening for it.
    engine::log::Warning("Reward {} of {} has no cell in the book; taken without a delivery", rewardId,
                      foundation::Name(building));
    GameReward unknown{.id = rewardId};
    rewardManager->TakeReward(building, unknown);
    if (onComplete) onComplete();
    co_return;
  }
  engine::Ref<RewardItem> cell = found->second;
  // Kept now, because the cell is moved under another parent for the delivery and has to come back
  // to this row.
  engine::Object* row = cell->object().parent();

  co_await engine::Seconds{kTakeScrollDelay};
  if (row) {
    Flag scrolled = NewFlag();
    ScrollToGroup(*row, Raise(scrolled));
    co_await Until(scrolled);
  }

  rewardManager->TakeReward(building, rewardId);
  // Read again after TakeReward, so that ShowState draws the state the reward has now and not the
  // one it had when the page was built.
  cell->rewardData = rewardManager->GetRewardData(building, rewardId);
  co_await cell->HideShadowWithAnimation(kShadowDelay, kShadowSeconds, {});
  // The page can lose the cell during a wait, so the Ref is tested again.
  if (cell) cell->ShowState(cell->rewardData.rewardState);
  co_await engine::Seconds{kAfterShadow};

  engine::Object* gift = giftReward && row ? row->Find(kGiftName) : nullptr;
  if (gift) {
    Flag arrived = NewFlag();
    MoveGiftToTakePosition(*gift, Raise(arrived));
    co_await Until(arrived);
    co_await engine::Seconds{kAfterGift};
  }

  if (!cell) {
    if (onComplete) onComplete();
    co_return;
  }
  // Read before the move, which gives the cell a new parent and with it a new index.
  int place = cell->object().siblingIndex();
  if (settings.giftPositionWhenTaking) MoveKeepingScreenPlace(cell->object(), *settings.giftPositionWhenTaking);
  Flag closed = NewFlag();
  SetActive(false, kFadeSeconds, false, Raise(closed));
  // The delivery starts after the fade, when the book no longer covers the town.
  co_await Until(closed);

  PlayAudio(settings.rewardRecived);
  // Without the town's manager the delivery is left out, and the cell goes straight back to its
  // row.
  if (auto* town = TownBuildingRewardsManager::Instance()) {
    Flag delivered = NewFlag();
    town->ActiviateReward(building, rewardId, cell->object(), Raise(delivered), gift, giftReward);
    co_await Until(delivered);
  }

  // The town was handed the cell's own object, so its active state, scale, parent and place are
  // set again. A row's third cell, at index 2, returns to index 2 and the others keep their order.
  if (cell) {
    engine::Object& o = cell->object();
    o.SetActive(true);
    o.transform().SetLocalScale(1.0f);
    if (row) {
      o.SetParent(row, false);
      o.SetSiblingIndex(place);
    }
  }
  // The gift has gone to the street; what is left of it in the book goes too.
  if (gift && gift->activeSelf()) gift->SetActive(false);
  co_await engine::Seconds{kAfterDelivery};
  if (onComplete) onComplete();
}

void RewardBookController::RewardAdWatchedHandler() {
  GameReward* next = rewardManager->GetNextReward(shownBuilding);
  if (!next) return;
  // The id and the gift are fetched before the unlock; PlaceAdButtonAfterTake counts on
  // GetNextReward naming a later reward once this one is taken.
  std::string id = next->Id();
  // With the mark gone, further clicks on this cell do not ask for another advert.
  if (auto it = cells.find(id); it != cells.end() && it->second) it->second->hasAdButton = false;
  if (adButton) adButton->Destroy();
  adButton = engine::Ref<engine::Object>();

  GameReward* gift = rewardManager->GetGroupRewardIfElligable(shownBuilding, id);
  BuildingName building = shownBuilding;
  if (!rewardManager->UnlockNextReward(building, RevicedByType::Ad)) return;
  if (gift && !gift->RewardSprite().empty()) {
    rewardManager->UnlockAndTakeGiftReward(building, *gift);
  } else {
    gift = nullptr;
  }

  // A page switch during the flow would take the cell in flight away: the tabs wait.
  taking = true;
  if (settings.buildingTabsParent) settings.buildingTabsParent->SetActive(false);
  // The values go in as parameters for the same reason as in ScrollToGroup: the coroutine outlives
  // the lambda.
  StartRoutine([](RewardBookController* book, BuildingName building, std::string id, GameReward* gift) -> engine::Routine {
    co_await book->NormalRewardTakeFlow(building, id, {}, gift);
    if (book->settings.buildingTabsParent) book->settings.buildingTabsParent->SetActive(true);
    book->taking = false;
    book->PlaceAdButtonAfterTake();
  }(this, building, id, gift));
}

// The page is not rebuilt after an advert reward, so the choice made in CreateGameRewards does not
// run again and the button is put on the next cell here. When no reward is left, or the next one
// has no cell on the page, no button is made.
void RewardBookController::PlaceAdButtonAfterTake() {
  GameReward* next = rewardManager->GetNextReward(shownBuilding);
  if (!next) return;
  auto it = cells.find(next->Id());
  if (it == cells.end() || !it->second) return;
  if (settings.allowWatchAdForAll || rewardManager->IsNextRewardEligableByAd(shownBuilding)) {
    CreateWatchAdButton(nullptr, *it->second, true);
  }
}

}  // namespace economy
