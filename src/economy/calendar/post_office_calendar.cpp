/*
 * Shows the player record's gift list in the popup's cells and carries out a pick. Activation
 * settles the set first, redrawing it at most once, then marks the day's gift and puts gift i into
 * cell i. A cell reports a pick through OnPickUpPrize; the handler updates and saves the record,
 * grants the prize and then has the rewards controller show it. The cells hold only what they were
 * last given, so a change to the record appears after the next fill.
 */
#include "economy/calendar/post_office_calendar.h"

#include <algorithm>

#include "economy/calendar/daily_rewards_controller.h"
#include "economy/generators/daily_generator.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace economy {

using foundation::PrizeModel;
using foundation::PrizeState;
using foundation::ProductType;

// The base is built before the settings member, so s.content is read while s is still whole; only
// then is s moved.
PostOfficeCalendar::PostOfficeCalendar(Settings s)
    : town::PopUpAnim(town::PopUpAnim::Settings{.content = s.content}), settings(std::move(s)) {}

void PostOfficeCalendar::Construct(foundation::SaveSystem& save, PrizeService& prizes, foundation::PrizesInfo& catalogue,
                                   PrizesGeneratorService& generators) {
  saveSystem = save;
  prizeService = prizes;
  prizesRepository = catalogue;
  prizesGeneratorService = generators;
}

void PostOfficeCalendar::OnActivated() { RefreshPrizesStates(); }

void PostOfficeCalendar::OnDestroyed() {
  // The cells are objects of their own and could outlive the calendar, so its handlers are taken
  // off them here.
  for (auto& cell : settings.prizeCells) {
    if (cell) cell->OnPickUpPrize.RemoveAll(*this);
  }
}

void PostOfficeCalendar::RefreshPrizesStates() {
  if (!saveSystem || !prizesRepository) return;
  foundation::DailyPrizeData& data = saveSystem->userData.dailyGiftsData;
  engine::DateTime now = engine::Time::Now();
  // A missing key reads as 0, so with version 1 the first opening redraws even a half-used set and
  // stores 1; the next one compares 1 with 1 and goes on to the other checks. As an else-if chain,
  // one opening draws one set at the most.
  if (engine::Prefs::GetInt(kPrizeVersionKey, 0) < currentPrizeVersion_) {
    engine::Prefs::SetInt(kPrizeVersionKey, currentPrizeVersion_);
    Regenerate();
  } else if (!data.dailyGifts.empty() && !daily_gifts::Fits(data, *prizesRepository)) {
    // A set saved under another catalogue, or cut short: a fresh one, as the version step does.
    engine::log::Error("The saved gift set does not fit the catalogue ({} gifts); drawing a new one",
                       data.dailyGifts.size());
    Regenerate();
  } else if (daily_gifts::IsUsedUp(data) && daily_gifts::IsDue(data, now)) {
    Regenerate();
  }
  engine::log::Info("{}", data.nextPrizeDate.ToIso());
  // Comes after the redraw, so that the mark lands in the set about to be shown. The result is not
  // needed: the cells are filled whether or not a gift was marked.
  daily_gifts::MarkToday(data, now);
  FillCells();
}

void PostOfficeCalendar::Regenerate() {
  foundation::DailyPrizeData& data = saveSystem->userData.dailyGiftsData;
  // Gathers the apartment and character prizes the child already has, and passes them to the
  // generator along with the catalogue.
  std::vector<const PrizeModel*> owned = UnlockedApartementPrizes();
  engine::log::Info("unlocked apartement prizes count = {}", owned.size());
  for (const PrizeModel* p : UnlockedCharactersModels()) owned.push_back(p);
  prizesGeneratorService->ContexGenerator(std::make_shared<DailyGenerator>(*prizesRepository, owned));
  std::vector<const PrizeModel*> prizes = prizesGeneratorService->ExecuteGeneration();
  // Numbers run on from set to set: with lastDayNumber at 8 the new set starts from 9, which the
  // cell shows as one dot again.
  std::vector<foundation::DailyPrizeModel> gifts = daily_gifts::MakeSet(prizes, data.lastDayNumber + 1);
  if (static_cast<int>(gifts.size()) != prizeCount) {
    engine::log::Error("The gift calendar drew {} prizes instead of {}; the old set stays", gifts.size(), prizeCount);
    return;
  }
  // Moved on only after the count is checked; done earlier, a failed draw would skip eight day
  // numbers while the old set stayed.
  data.lastDayNumber += prizeCount;
  data.dailyGifts = std::move(gifts);
  saveSystem->SaveUserData();
}

void PostOfficeCalendar::FillCells() {
  _prizes.clear();
  _prizeslist = &saveSystem->userData.dailyGiftsData.dailyGifts;
  const auto& gifts = *_prizeslist;
  // Without a rewards controller, as in the town, the cells show their gifts but take no pick.
  bool pickable = static_cast<bool>(settings.dailyRewardsController);
  for (size_t i = 0; i < settings.prizeCells.size(); ++i) {
    PostOfficeGifts* cell = settings.prizeCells[i].get();
    if (!cell) continue;
    // A cell past the end of the list, or whose id the catalogue does not know, gets null and is
    // hidden. With five gifts and eight cells, the cells at index 5 to 7 go dark.
    const PrizeModel* prize = i < gifts.size() ? prizesRepository->GetPrizeData(gifts[i].prizeId) : nullptr;
    cell->object().SetActive(prize != nullptr);
    if (!prize) continue;
    // Must precede Init, which sets the button through CheckState and reads this flag there.
    cell->SetPickable(pickable);
    cell->Init(gifts[i], *prize);
    // Cells are filled on every refresh, so the old handler goes first; otherwise a second opening
    // would answer one pick twice.
    cell->OnPickUpPrize.Clear();
    if (pickable) cell->OnPickUpPrize.Add(*this, &PostOfficeCalendar::OnPickUpHandler);
    _prizes[prize->id] = settings.prizeCells[i];
  }
}

void PostOfficeCalendar::OnPickUpHandler(const std::string& prizeId) {
  foundation::DailyPrizeData& data = saveSystem->userData.dailyGiftsData;
  // A set may hold the same prize twice: the pick is the gift of that id that may be taken now.
  auto gift = std::find_if(data.dailyGifts.begin(), data.dailyGifts.end(), [&](const foundation::DailyPrizeModel& g) {
    return g.prizeId == prizeId && g.state == PrizeState::AllowToReceive;
  });
  if (gift == data.dailyGifts.end()) {
    gift = std::find_if(data.dailyGifts.begin(), data.dailyGifts.end(),
                        [&](const foundation::DailyPrizeModel& g) { return g.prizeId == prizeId; });
  }
  if (gift == data.dailyGifts.end()) {
    engine::log::Error("No gift of the calendar has the id {}", prizeId);
    return;
  }
  const PrizeModel* prize = prizesRepository->GetPrizeData(gift->prizeId);
  if (!prize) {
    engine::log::Error("The catalogue has no prize {}", prizeId);
    return;
  }
  // The gift's place in the list is also its cell's place, as FillCells laid them out, so this
  // finds the right cell even when two gifts share an id.
  size_t index = static_cast<size_t>(gift - data.dailyGifts.begin());
  PostOfficeGifts* cell = index < settings.prizeCells.size() ? settings.prizeCells[index].get() : nullptr;
  if (cell) cell->StopAnimation();
  // The taken state and the next date are saved before the prize is granted, so a stop between the
  // two cannot leave the gift open for a second pick.
  gift->state = PrizeState::Received;
  engine::DateTime now = engine::Time::Now();
  bool today = foundation::UserData::testingMode && settings.setNextPrizeToday;
  // The wait is counted from the pick and not from midnight: a gift taken at 18:00 makes the next
  // one due at 18:00 the day after. Testing mode and setNextPrizeToday must both be on for a wait
  // of zero.
  data.nextPrizeDate = now.AddSeconds(today ? 0.0 : 24.0 * 3600.0);
  saveSystem->SaveUserData();
  glm::vec3 from = cell ? cell->transform().position() : glm::vec3(0.0f);
  prizeService->CollectPrize(*prize, from, true, nullptr, 0.0f, false);
  AnimatePrizeCollection(*prize, from, true, nullptr, 0.0f);
  engine::log::Info("Next day {}", now.AddSeconds(24.0 * 3600.0).ToIso());
}

PostOfficeGifts* PostOfficeCalendar::GetAllowedToRecieveGift() const {
  for (const auto& cell : settings.prizeCells) {
    // A hidden cell still holds the state of its last gift, so it must be active as well as open
    // for taking.
    if (cell && cell->object().activeSelf() && cell->currentState() == PrizeState::AllowToReceive) return cell.get();
  }
  return nullptr;
}

void PostOfficeCalendar::Initialize() {
  object().SetActive(true);
  Show();
}

void PostOfficeCalendar::OnClose() {
  object().SetActive(false);
  if (cancelation) engine::tween::Cancel(cancelation);
  cancelation = 0;
}

void PostOfficeCalendar::AnimatePrizeCollection(const PrizeModel& prize, glm::vec3, bool, engine::Object*, float) {
  DailyRewardsController* controller = settings.dailyRewardsController.get();
  if (!controller) return;
  // The pick handler has already passed the prize to CollectPrize, so this switch only chooses how
  // to show it.
  switch (prize.productType) {
    case ProductType::Coins:
    case ProductType::Spin: {
      auto cell = _prizes.find(prize.id);
      if (cell != _prizes.end() && cell->second) controller->CollectConsumabels(*cell->second, prize);
      break;
    }
    case ProductType::Character:
      // On the controller: the calendar closes during the flow, and its own routines stop with it.
      controller->StartRoutine(controller->ShowCharacters(PrizeService::GetCharactersNameFromPrizeId(prize.id)));
      break;
    case ProductType::ApartementReward:
      engine::log::Info("Unlocked {}", prize.id);
      controller->ShowApartementReward(prize.id);
      break;
    default:
      // Nothing to show: the calendar closes so the child is not left in front of it.
      engine::log::Error("Uknown Prize, id = {}", prize.id);
      controller->EnableUserControl(true);
      controller->ShowCalender(false);
      break;
  }
}

std::vector<const PrizeModel*> PostOfficeCalendar::UnlockedApartementPrizes() const {
  std::vector<const PrizeModel*> out;
  // The pointers lead into the catalogue's own vector and hold only while prizesData is neither
  // resized nor replaced.
  for (const PrizeModel& p : prizesRepository->prizesData) {
    if (p.productType == ProductType::ApartementReward && saveSystem->IsApartementPrizeUnlocked(p.id)) out.push_back(&p);
  }
  return out;
}

std::vector<const PrizeModel*> PostOfficeCalendar::UnlockedCharactersModels() const {
  std::vector<const PrizeModel*> out;
  for (const PrizeModel& p : prizesRepository->prizesData) {
    if (p.productType != ProductType::Character) continue;
    auto names = PrizeService::GetCharactersNameFromPrizeId(p.id);
    // A prize with two friends counts as owned only when both are open; with one still missing it
    // is left out of the list. A prize that yields no names passes all_of and counts as owned.
    if (std::all_of(names.begin(), names.end(), [&](foundation::CharactersName n) { return saveSystem->IsCharacterOpened(n); }))
      out.push_back(&p);
  }
  return out;
}

// Not a plain check: an outdated version is answered with false once and stored as current, so the
// next call returns true. RefreshPrizesStates uses the same key and, called after this, would no
// longer redraw for the version.
bool PostOfficeCalendar::ValidatePrizeVersion() {
  if (engine::Prefs::GetInt(kPrizeVersionKey, 0) >= currentPrizeVersion_) return true;
  engine::Prefs::SetInt(kPrizeVersionKey, currentPrizeVersion_);
  return false;
}

}  // namespace economy
