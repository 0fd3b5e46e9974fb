/*
 * Runs the friend's card from opening to closing. Activation takes the friend from the session, so
 * ActiveCharacter has to be set before the card is shown; it then connects the buttons, fills the
 * front and starts the intro. side_ records which side the next turn leaves from, and the timed
 * steps run as routines. Closing ends in deactivation, where the buttons are released and
 * callbackClose is called.
 */
#include "characters/card/card.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/session/session_data.h"

namespace characters {

void Card::Construct(foundation::ClothersRepositoty& clothers, foundation::SaveSystem& save,
                     foundation::CharactersRepository& characters) {
  clothersRepository = clothers;
  system = save;
  charactersRepository = characters;
}

void Card::OnActivated() {
  cardName_ = foundation::SessionData::Instance().ActiveCharacter;
  settings.frontSidePanel.IfAlive([](FrontSide& front) { front.ResetActivities(); });
  settings.closeBt.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] { OnClose(); }); });
  settings.turnBt.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] { Turn(); }); });
  settings.purchaseBt.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] { ToBuy(cardName_); }); });
  settings.mapBt.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] { ShowLocation(); }); });
  FillFront();
  settings.frontSidePanel.IfAlive([](FrontSide& front) {
    // Turning switches the strip off and puts it back on only near its end, so a turn that was cut
    // short would otherwise leave it off.
    front.parts().activitiesScroll.IfAlive([](engine::ScrollView& strip) { strip.SetEnabled(true); });
  });
  side_ = SideState::Front;
  PlayIntro();
}

void Card::OnDeactivated() {
  // The handlers are added at each opening, so they are removed here; otherwise a reopened card
  // would answer one press twice.
  for (auto* button : {&settings.closeBt, &settings.turnBt, &settings.purchaseBt, &settings.mapBt}) {
    button->IfAlive([this](engine::Button& b) { b.OnClick.RemoveAll(*this); });
  }
  settings.sidePanelMap.IfAlive([](MapPanel& map) { map.ResetPanel(); });
  // Called on every deactivation, not just the one that OnClose schedules.
  if (callbackClose) callbackClose();
}

void Card::FillFront() {
  // The front and its pins are filled whenever the card opens, so a turn shows this friend's.
  if (charactersRepository) {
    settings.frontSidePanel.IfAlive([this](FrontSide& front) { front.Initialized(cardName_, *charactersRepository); });
  }
  InitMapPanel();
  // Without a save system the friend counts as not owned, so the cover stays on.
  const bool owned = system && system->IsCharacterOpened(cardName_);
  const foundation::CharactersData* info = charactersRepository ? charactersRepository->GetInfo(cardName_) : nullptr;
  settings.notActivePanel.IfAlive([owned, info](engine::Object& cover) {
    // The cover's price tag is its one number.
    if (auto* price = cover.GetInChildren<engine::Label>(true); price && info) {
      price->SetText(std::to_string(info->personalInfo.characterCost));
    }
    cover.SetActive(!owned);
  });
}

engine::RoutineHandle Card::PlayIntro() { return StartRoutine(Intro()); }

engine::Routine Card::Intro() {
  settings.backSidePanel.IfAlive([this](BackSide& back) {
    back.object().SetActive(true);
    back.Initialized(cardName_);
  });
  // The wardrobe is filled for a friend not owned too, but the routine ends here for it, and the
  // tabs stay slid out as Initialized left them.
  if (!system || !system->IsCharacterOpened(cardName_)) co_return;
  settings.closetAnimator.IfAlive([](engine::Animator& closet) { closet.SetTrigger(kClosetOpen); });
  co_await engine::Seconds{kClosetSeconds};
  settings.backSidePanel.IfAlive([](BackSide& back) { back.OpenTabs(); });
}

engine::RoutineHandle Card::Turn() { return StartRoutine(Turning()); }

engine::Routine Card::Turning() {
  BackSide* back = settings.backSidePanel.get();
  FrontSide* front = settings.frontSidePanel.get();
  // The activities' strip keeps still while the card is squeezed to a line, where it could not
  // tell how far it has been dragged.
  engine::ScrollView* strip = front ? front->parts().activitiesScroll.get() : nullptr;
  if (strip) strip->SetEnabled(false);
  // The sides are swapped 0.2 seconds after this, Show is called at 0.4 and the strip comes back
  // on at 0.8, so the swap falls between the squeeze and the reopening.
  Squeeze();
  co_await engine::Seconds{kTurnPauseSeconds};
  if (side_ == SideState::Back) {
    if (back) back->object().SetActive(false);
    if (front) front->object().SetActive(true);
    side_ = SideState::Front;
  } else {
    if (front) front->object().SetActive(false);
    side_ = SideState::Back;
    if (back) {
      back->object().SetActive(true);
      back->Initialized(cardName_);
      // Initialising slides the tabs out; a friend the child owns gets them back at once.
      if (system && system->IsCharacterOpened(cardName_)) back->OpenTabs();
    }
  }
  co_await engine::Seconds{kTurnPauseSeconds};
  Show();
  co_await engine::Seconds{kTurnSettleSeconds};
  if (strip) strip->SetEnabled(true);
  if (front) front->ScrollToFirstPage();
}

void Card::ToBuy(foundation::CharactersName character) {
  if (!system || system->IsCharacterOpened(character)) return;
  const foundation::CharactersData* info = charactersRepository ? charactersRepository->GetInfo(character) : nullptr;
  if (!info) return;
  const int cost = info->personalInfo.characterCost;
  // Having exactly the price is enough: at a cost of 100, 100 coins buy the friend, while 99 raise
  // noMoneyWindow and return before the purchase.
  if (system->userData.GetCoins() < cost) {
    if (noMoneyWindow) noMoneyWindow();
    return;
  }
  system->ToBuyCharacter(character, cost);
  settings.notActivePanel.IfAlive([](engine::Object& cover) { cover.SetActive(false); });
  Show();
  // Intro asks about ownership again, so it has to follow ToBuyCharacter; started earlier, it
  // could end before the closet opens.
  PlayIntro();
}

void Card::ShowLocation() {
  settings.sidePanelMap.IfAlive([](MapPanel& map) { map.OpenClose(); });
}

void Card::InitMapPanel() {
  const foundation::CharactersData* info = charactersRepository ? charactersRepository->GetInfo(cardName_) : nullptr;
  // A friend missing from the repository leaves the map panel as it was.
  if (!info) return;
  engine::log::Debug("card of {}", foundation::Name(cardName_));
  settings.sidePanelMap.IfAlive([info](MapPanel& map) { map.InitPanel(info->personalInfo.mapInfo); });
}

// The card is not deactivated at once, which would hide it before the squeeze could be seen.
// OnDeactivated, and with it callbackClose, therefore comes kSqueezeSeconds after the press.
void Card::OnClose() {
  settings.frontSidePanel.IfAlive([](FrontSide& front) { front.ResetActivities(); });
  Close();
  // Once squeezed shut the card goes away, which tells whoever opened it.
  engine::tween::DelayedCall(kSqueezeSeconds, [this] { object().SetActive(false); });
}

}  // namespace characters
