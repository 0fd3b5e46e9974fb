/*
 * Works from the street on the one gift record, saveSystem->userData.dailyGiftsData, which the
 * calendar popup also reads and changes. At scene start it first draws a fresh set if the old one
 * is spent, then marks the day's gift after a short delay; a tap runs the same marking before the
 * calendar opens. Drawing comes before marking because marking needs a gift in the set to pick.
 * Tick only reads the record, so the roof marker follows whatever the other steps or the calendar
 * have done.
 */
#include "economy/calendar/post_office.h"

#include <algorithm>
#include <memory>

#include "economy/calendar/daily_gifts.h"
#include "economy/generators/daily_generator.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"

namespace economy {

using foundation::DailyPrizeModel;
using foundation::PrizeState;

void PostOffice::Construct(PrizesGeneratorService& generators, foundation::PrizesInfo& catalogue) {
  prizesService = generators;
  prizesRepository = catalogue;
}

void PostOffice::OnSceneStart() {
  if (!saveSystem) return;
  // The returned id is kept because OnDeactivated needs it to take this listener off again.
  decorListener = saveSystem->userData.decorNames.OnAdd.Add(
      *this, [this](size_t, const std::string& decoration) { UpdateDecoration(decoration); });
  CheckOnNewPrize();
  if (daily_gifts::IsDue(saveSystem->userData.dailyGiftsData, engine::Time::Now())) {
    // The building may be gone when the delay ends, so the call holds a Ref and goes through
    // IfAlive. The due date is tested again inside, since a tap during the 1.5 seconds may already
    // have marked the gift.
    engine::Ref<PostOffice> self(this);
    engine::tween::DelayedCall(kMarkDelay, [self] { self.IfAlive([](PostOffice& p) { p.CheckNewDayAndOpenPopUp(); }); })
        .Owner(object());
  }
}

void PostOffice::OnDeactivated() {
  if (saveSystem) saveSystem->userData.decorNames.OnAdd.Remove(decorListener);
  decorListener = 0;
  if (hud) hud->SetUIState(town::UIState::Close);
}

void PostOffice::Tick() {
  // The envelope floats above the roof while the day's gift waits.
  if (engine::Object* marker = settings.giftMarker.get(); marker && saveSystem) {
    // Worked out on each tick, but SetActive is called only when the answer changes.
    bool waiting = daily_gifts::Receivable(saveSystem->userData.dailyGiftsData) != nullptr;
    if (marker->activeSelf() != waiting) marker->SetActive(waiting);
  }
}

void PostOffice::CheckOnNewPrize() {
  if (!saveSystem || !prizesService || !prizesRepository) return;
  foundation::DailyPrizeData& data = saveSystem->userData.dailyGiftsData;
  // A gift that may be taken but is not taken yet keeps the set.
  if (!daily_gifts::IsUsedUp(data) || !daily_gifts::IsDue(data, engine::Time::Now())) return;
  prizesService->ContexGenerator(std::make_shared<DailyGenerator>(*prizesRepository));
  std::vector<DailyPrizeModel> gifts = daily_gifts::MakeSet(prizesService->ExecuteGeneration(), 1);
  // Tested before the record is touched: a draw of, say, seven gifts is logged and dropped, and
  // the old set stays whole.
  if (static_cast<int>(gifts.size()) != daily_gifts::kPrizeCount) {
    engine::log::Error("The post office drew {} prizes instead of {}; the old set stays", gifts.size(), daily_gifts::kPrizeCount);
    return;
  }
  data.dailyGifts = std::move(gifts);
  saveSystem->SaveUserData();
}

void PostOffice::Click() {
  if (hud) hud->SetUIState(town::UIState::Open);
  // Has to run before Initialize. The calendar marks the gift too when it refreshes, and if it
  // came first this call would find a gift waiting and return without the sound.
  CheckNewDayAndOpenPopUp();
  PlayClick();
  // The calendar shows what waits; the gift itself is taken at home.
  if (auto* view = settings.postOfficeView.get()) view->Initialize();
}

void PostOffice::CloseView() {
  if (auto* view = settings.postOfficeView.get()) view->OnClose();
  if (hud) hud->SetUIState(town::UIState::Close);
}

void PostOffice::CheckNewDayAndOpenPopUp() {
  if (!saveSystem) return;
  foundation::DailyPrizeData& data = saveSystem->userData.dailyGiftsData;
  engine::log::Info("{}", data.nextPrizeDate.ToIso());
  engine::DateTime now = engine::Time::Now();
  // Leaves when the next gift is not due yet or one is already waiting, so repeated taps neither
  // mark a second gift nor replay the sound.
  if (!daily_gifts::IsDue(data, now) || daily_gifts::Receivable(data)) return;
  if (!daily_gifts::MarkToday(data, now)) {
    engine::log::Info("Not Found non received item");
    return;
  }
  if (soundController && !settings.newPrizeAppear.empty()) soundController->PlaySoundByName(settings.newPrizeAppear, kSoundDelay);
}

void PostOffice::UpdateDecoration(const std::string& decoration) {
  if (!saveSystem || !prizesRepository) return;
  auto& gifts = saveSystem->userData.dailyGiftsData.dailyGifts;
  // Finds the first gift with this id that is still NonReceived; one already taken or open for
  // taking keeps its prize.
  auto pending = std::find_if(gifts.begin(), gifts.end(), [&](const DailyPrizeModel& g) {
    return g.prizeId == decoration && g.state == PrizeState::NonReceived;
  });
  if (pending == gifts.end()) return;
  DailyGenerator generator(*prizesRepository);
  // Only the id changes, so the gift keeps its place, number and state in the set. With no
  // replacement to offer, the old id stays.
  if (const foundation::PrizeModel* replacement = generator.GenerateItem()) pending->prizeId = replacement->id;
}

}  // namespace economy
