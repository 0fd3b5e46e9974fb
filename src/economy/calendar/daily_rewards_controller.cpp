/*
 * Runs the timed flows by which calendar gifts and bought friends arrive in the apartment. Each
 * flow first takes control from the child, then goes on through tweens, callbacks or a routine,
 * and gives control back at its end or when a part it needs is missing. As seconds pass between
 * the steps, callbacks hold Refs and look again whether the target is still there. Friends pass
 * from the session's BoughtCharacters to `arriving` and then into the save, so that a pause or the
 * end of the scene can still hand them over.
 */
#include "economy/calendar/daily_rewards_controller.h"

#include <algorithm>
#include <memory>

#include "town/apartment/room_character_creator.h"
#include "economy/calendar/post_office_calendar.h"
#include "economy/gift/gift_box_animation_control.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/named_sound.h"
#include "foundation/session/session_data.h"
#include "foundation/ui/rewards/animation_collection.h"
#include "town/apartment/draggable_object.h"
#include "characters/camera/camera_controller.h"

namespace economy {

using foundation::CharactersName;
using foundation::ProductType;

void DailyRewardsController::Construct(foundation::SaveSystem& save, foundation::AudioService& audio) {
  saveSystem = save;
  audioService = audio;
}

// The coin counter's place is read here, before any slide has moved it, since later slides aim at
// the stored values.
void DailyRewardsController::OnSceneStart() {
  if (auto* counter = settings.coinsCounter.get()) {
    glm::vec2 at = counter->anchoredPosition();
    countersOriginalPosition = {at.x, at.y, 0.0f};
    // Hidden means two counter widths to the right: a counter at x = -120 that is 200 wide waits
    // at x = 280.
    countersHiddenPosition = countersOriginalPosition + glm::vec3(2.0f * counter->size().x, 0.0f, 0.0f);
  }
  if (!foundation::SessionData::Instance().BoughtCharacters.empty()) ShowBoughtCharacters();
  if (saveSystem && saveSystem->IsANewDay()) {
    // Control and the close button go off before the wait, so the child cannot open or close the
    // calendar during the delay. OpenCalender gives neither back; that is left to the flow of the
    // gift taken.
    HideObjects(true);
    _allowUserControl = false;
    ShowCloseButton(false);
    StartRoutine(OpenCalender(kOpenDelay));
  }
}

void DailyRewardsController::Tick() {
  // The press that opened the calendar is not the one that takes the gift.
  bool shown = IsCalenderShown();
  if (shown && shownLastTick && engine::Input::MouseButtonDown()) {
    if (PostOfficeGifts* gift = settings.calenderParent->GetAllowedToRecieveGift()) gift->CollectPrize();
  }
  shownLastTick = shown;
}

void DailyRewardsController::OnDeactivated() { engine::log::Info("Diavled"); }

void DailyRewardsController::OnPause(bool paused) {
  // Friends bought in the shop are paid for already: they must not be lost when the game stops.
  if (paused) OpenPendingBoughtCharacters();
}

void DailyRewardsController::OnDestroyed() { OpenPendingBoughtCharacters(); }

// Covers both stages of an arrival: names still waiting in the session and names a running
// ShowCharacters has taken over. Clearing both lists makes a second call, such as a pause followed
// by destruction, return early without another save. Without a save system the lists stay as they
// are.
void DailyRewardsController::OpenPendingBoughtCharacters() {
  auto& bought = foundation::SessionData::Instance().BoughtCharacters;
  if ((bought.empty() && arriving.empty()) || !saveSystem) return;
  for (CharactersName name : bought) saveSystem->OpenCharacter(name);
  for (CharactersName name : arriving) saveSystem->OpenCharacter(name);
  bought.clear();
  arriving.clear();
  saveSystem->SaveUserData();
}

// Brings camera, hidden objects, calendar and dimmer into the same state. It may be called again
// with the same value: the sound plays only when the calendar's active flag really changes, so a
// flow that closes an already closed calendar stays quiet. It does not call the calendar's own
// Show(); whoever opens the calendar does that next.
void DailyRewardsController::ShowCalender(bool show) {
  if (auto* camera = settings.cameraController.get()) camera->UIStateHandler(show);
  HideObjects(show);
  if (settings.calenderParent) {
    bool was = settings.calenderParent->object().activeSelf();
    settings.calenderParent->object().SetActive(show);
    if (was != show && audioService) audioService->PlaySoundByName(kOpenCloseSound);
  }
  if (settings.screenDimmer) settings.screenDimmer->object().SetActive(show);
}

// Opening a closed calendar first switches its object on and then calls Show() on it. If it is
// already open, a further request to show goes to ShowCalender alone, so Show() is not run a
// second time.
void DailyRewardsController::ShowByUserInteraction(bool show) {
  if (!_allowUserControl) return;
  if (show && settings.calenderParent && !IsCalenderShown()) {
    ShowCalender(true);
    settings.calenderParent->Show();
    return;
  }
  ShowCalender(show);
}

void DailyRewardsController::EnableUserControl(bool enable) {
  _allowUserControl = enable;
  ShowCloseButton(enable);
}

void DailyRewardsController::ShowCloseButton(bool show) {
  if (settings.closeButton) settings.closeButton->SetActive(show);
}

void DailyRewardsController::HideObjects(bool hide) {
  for (auto& o : settings.objectsToHideWhenCalenderOpen) {
    if (o) o->SetActive(!hide);
  }
}

engine::Routine DailyRewardsController::OpenCalender(float delay) {
  co_await engine::Seconds(delay);
  // Checked after the wait, because the calendar may have gone in the meantime.
  if (!settings.calenderParent) co_return;
  ShowCalender(true);
  settings.calenderParent->Show();
}

void DailyRewardsController::PlayPrize() {
  if (audioService) audioService->PlaySoundByName(kPrizeSound);
}

// Credits coins or spins along one sequence. Counted from the call, the counter is asked for at 0
// s, the gift flies at 1.2 s, the amount is credited at 1.7 s, the card goes home at 3.7 s and the
// calendar closes at 4.2 s. A product type other than Coins is treated as spins, so the caller
// must pass only those two kinds.
void DailyRewardsController::CollectConsumabels(PostOfficeGifts& card, const foundation::PrizeModel& prize) {
  _allowUserControl = false;
  PlayPrize();
  engine::Object& cardObject = card.object();
  engine::Ref<engine::Object> home(cardObject.parent());
  // Parent and position are noted before the card is moved, as they could not be read from it
  // afterwards.
  int sibling = cardObject.siblingIndex();
  engine::Ref<engine::LayoutGroup> layout(home ? home->Get<engine::LayoutGroup>() : nullptr);
  // With the layout group off, the remaining cards do not close up around the gap. A parent
  // without such a group gives an empty Ref, and both the switching off and the switching on are
  // skipped.
  if (layout) layout->SetEnabled(false);
  cardObject.SetParent(&object(), true);

  engine::Ref<PostOfficeGifts> cardRef(card);
  engine::Ref<DailyRewardsController> self(this);
  // A copy, since `prize` is a reference and the callbacks run up to 1.7 s after this method has
  // returned.
  foundation::PrizeModel given = prize;
  engine::tween::Sequence()
      .AppendCallback([self, given] { self.IfAlive([&](DailyRewardsController& c) { c.ShowConsumabelsCounter(true, given.productType); }); })
      .AppendInterval(kCounterPause)
      .AppendCallback([self, cardRef, given] {
        self.IfAlive([&](DailyRewardsController& c) {
          PostOfficeGifts* cell = cardRef.get();
          engine::Ref<engine::Image> item = cell ? cell->parts().itemImage : engine::Ref<engine::Image>{};
          // A card without an amount picture lends its other one for the flight. If neither is
          // there, or the counter is missing, only the flight is dropped; the credit comes in a
          // later step of its own.
          if (!item) item = cell ? cell->parts().itemWithoutAmountImage : engine::Ref<engine::Image>{};
          auto& counter = given.productType == ProductType::Coins ? c.settings.coinsCounter : c.settings.spinsCounter;
          if (!item || !counter) return;
          foundation::AnimationCollection::Animate(item->object(), cell->object(), given.amount, item->transform().position(),
                                                   counter->transform().position(), &counter->object(), 0.0f);
        });
      })
      .AppendInterval(kCreditPause)
      .AppendCallback([self, given] {
        self.IfAlive([&](DailyRewardsController& c) {
          if (!c.saveSystem) return;
          if (given.productType == ProductType::Coins) {
            c.saveSystem->KeepCoins(given.amount);
          } else {
            c.saveSystem->KeepSpins(given.amount);
          }
        });
      })
      .AppendInterval(kAfterCreditPause)
      .AppendCallback([self, cardRef, home, sibling, layout] {
        if (PostOfficeGifts* cell = cardRef.get(); cell && home) {
          // The parent comes first, because the sibling index counts within it. The layout group
          // goes back on last and so finds the card in its old position.
          cell->object().SetParent(home.get(), true);
          cell->object().SetSiblingIndex(sibling);
        }
        if (layout) layout->SetEnabled(true);
        self.IfAlive([](DailyRewardsController& c) { c._allowUserControl = true; });
      })
      .AppendInterval(kBeforeClosePause)
      .AppendCallback([self] {
        self.IfAlive([](DailyRewardsController& c) {
          c.ShowCalender(false);
          // The calendar may be opened again, so it must be closable again.
          c.ShowCloseButton(true);
        });
      })
      .Owner(object());
}

// The spin counter is simply switched on or off. The coin counter slides, and the close button
// follows it: gone while the counter is shown, back once it has slid out.
void DailyRewardsController::ShowConsumabelsCounter(bool show, ProductType productType) {
  if (productType == ProductType::Spin) {
    if (settings.spinsCounter) settings.spinsCounter->object().SetActive(show);
    return;
  }
  engine::RectTransform* counter = settings.coinsCounter.get();
  if (!counter) return;
  // A slide still running would pull the counter the other way and could switch it off after it
  // has been shown again.
  engine::tween::Cancel(counterSlide);
  engine::Ref<engine::RectTransform> rect(*counter);
  engine::Ref<DailyRewardsController> self(this);
  if (show) {
    // The counter is put at its hidden place while the sequence has yet to switch it on, so it
    // comes in from the side.
    counter->SetAnchoredPosition({countersHiddenPosition.x, countersHiddenPosition.y});
    ShowCloseButton(false);
    counterSlide = engine::tween::Sequence()
                       .AppendInterval(kCounterAppearDelay)
                       .AppendCallback([rect] { rect.IfAlive([](engine::RectTransform& r) { r.object().SetActive(true); }); })
                       .Append(engine::tween::AnchorMove(*counter, {countersOriginalPosition.x, countersOriginalPosition.y},
                                                         kCounterSlideSeconds)
                                   .Ease(engine::Ease::OutBack))
                       .Owner(object())
                       .id();
  } else {
    counterSlide = engine::tween::AnchorMove(*counter, {countersHiddenPosition.x, countersOriginalPosition.y}, kCounterSlideSeconds)
                       .Ease(engine::Ease::InBack)
                       .OnComplete([rect, self] {
                         rect.IfAlive([&](engine::RectTransform& r) {
                           r.object().SetActive(false);
                           self.IfAlive([&](DailyRewardsController& c) {
                             // Once switched off, the counter is put back at its normal place, so
                             // showing it by other means finds it there.
                             r.SetAnchoredPosition({c.countersOriginalPosition.x, c.countersOriginalPosition.y});
                             c.ShowCloseButton(true);
                           });
                         });
                       })
                       .Owner(object())
                       .id();
  }
}

// Finds the piece by id among the room's locked objects. Control and the close button are already
// off at that point, so each early return has to go through GiveBackControl, or the child would be
// left without either.
void DailyRewardsController::ShowApartementReward(const std::string& id) {
  _allowUserControl = false;
  PlayPrize();
  ShowCloseButton(false);
  characters::RoomCharacterCreator* creator = settings.roomCharacterCreator.get();
  town::DraggableObject* target = nullptr;
  if (creator) {
    for (auto& o : creator->lockedDraggableObjects) {
      if (o && o->Id() == id) {
        target = o.get();
        break;
      }
    }
  }
  if (!target) {
    engine::log::Error("Apartement Prize to show not found or it's already opened, id = {}", id);
    GiveBackControl();
    return;
  }
  engine::SpriteRenderer* picture = target->GetSpriteRenderer();
  if (!picture) {
    engine::log::Error("Draggable Object with name {} does not have a referance for a sprite renderer that contains an image "
                       "to represant it",
                       target->object().name());
    GiveBackControl();
    return;
  }
  RevealApartementReward(*target, *picture);
}

// The steps follow each other by callback: scroll to the piece (0.75 s), show the box, wait 1 s,
// open it, then CarryApartementReward and GrowApartementReward. The sprite name is copied at the
// start, so the later steps do not depend on the renderer.
void DailyRewardsController::RevealApartementReward(town::DraggableObject& target, engine::SpriteRenderer& picture) {
  engine::Ref<DailyRewardsController> self(this);
  engine::Ref<town::DraggableObject> piece(target);
  std::string sprite = picture.spriteName();
  auto reveal = [self, piece, sprite] {
    self.IfAlive([&](DailyRewardsController& c) {
      town::DraggableObject* p = piece.get();
      if (!p) {
        c.GiveBackControl();
        return;
      }
      GiftBoxAnimationControl* box = c.settings.giftBox.get();
      if (box) box->object().SetActive(true);
      // Closing the calendar also tells the camera that no UI is up and brings the hidden objects
      // back. The next two steps undo just that for the box scene, so they must come after this
      // call.
      c.ShowCalender(false);
      if (auto* camera = c.settings.cameraController.get()) camera->UIStateHandler(true);
      c.HideObjects(true);
      // The piece's own size is read now and passed along, because GrowApartementReward sets the
      // scale to zero before growing it.
      glm::vec3 scale = p->transform().localScale();
      engine::tween::DelayedCall(kBoxOpenDelay, [self, piece, scale, sprite] {
        self.IfAlive([&](DailyRewardsController& d) {
          town::DraggableObject* q = piece.get();
          if (!q) {
            d.GiveBackControl();
            return;
          }
          GiftBoxAnimationControl* b = d.settings.giftBox.get();
          if (!b) {
            d.GrowApartementReward(*q, scale);
            return;
          }
          // Heard once, for this piece: a later gift adds its own.
          auto heard = std::make_shared<engine::ListenerId>(0);
          // The listener has to remove itself, but its id exists only when Add returns, after the
          // lambda has been made. Both therefore share `heard`, which is filled in afterwards.
          engine::Ref<GiftBoxAnimationControl> opened(*b);
          *heard = b->onRewardGiven.Add(d, [self, piece, scale, opened, heard] {
            if (opened) opened->onRewardGiven.Remove(*heard);
            self.IfAlive([&](DailyRewardsController& e) { e.CarryApartementReward(piece, scale); });
          });
          // Opened only after the listener is in place, so that the event cannot come before
          // anyone hears it.
          b->OpenGiftBox(sprite, foundation::LoadClip(d.settings.apartementPrizeAudio));
        });
      }).Owner(c.object());
    });
  };
  // With a camera, `reveal` waits for the scroll to end; without one it runs at once.
  if (auto* camera = settings.cameraController.get()) {
    camera->ScrollTo(target.transform().position().x, kScrollSeconds, reveal, false);
  } else {
    reveal();
  }
}

// Without a box or a picture in it there is nothing to fly, and the piece grows in its place
// straight away.
void DailyRewardsController::CarryApartementReward(engine::Ref<town::DraggableObject> piece, glm::vec3 scale) {
  GiftBoxAnimationControl* box = settings.giftBox.get();
  engine::SpriteRenderer* revealed = box ? box->rewardSpriteRenderer() : nullptr;
  town::DraggableObject* target = piece.get();
  if (!target) {
    GiveBackControl();
    return;
  }
  if (!revealed) {
    GrowApartementReward(*target, scale);
    return;
  }
  // The picture shrinks into the piece's place as it flies there, and the box goes away behind it.
  engine::Ref<DailyRewardsController> self(this);
  engine::Ref<GiftBoxAnimationControl> shown(*box);
  // Shrinking and flying take the same 1.2 s, so the picture reaches zero size as it arrives. Only
  // the flight carries the follow-up.
  engine::tween::ScaleTo(revealed->transform(), glm::vec3(0.0f), kRewardFlightSeconds).Owner(object());
  engine::tween::MoveTo(revealed->transform(), target->transform().position(), kRewardFlightSeconds)
      .OnComplete([self, piece, scale, shown] {
        // The box is put away outside the check on the controller, as it has its own Ref.
        if (shown) {
          shown->ResetGiftBox();
          shown->object().SetActive(false);
        }
        self.IfAlive([&](DailyRewardsController& c) {
          if (town::DraggableObject* p = piece.get()) {
            c.GrowApartementReward(*p, scale);
          } else {
            c.GiveBackControl();
          }
        });
      })
      .Owner(object());
}

void DailyRewardsController::GrowApartementReward(town::DraggableObject& piece, glm::vec3 scale) {
  engine::Ref<DailyRewardsController> self(this);
  // Set to zero before the piece is switched on, so it does not flash up at full size. It then
  // waits 0.1 s and grows for 1 s, which puts the return of control about 1.1 s after this call.
  piece.transform().SetLocalScale(0.0f);
  piece.object().SetActive(true);
  engine::tween::ScaleTo(piece.transform(), scale, kRewardGrowSeconds)
      .Delay(kRewardGrowDelay)
      .Ease(engine::Ease::OutBack)
      .OnComplete([self] {
        self.IfAlive([](DailyRewardsController& c) {
          // The calendar is closed by now; this call is for the camera and the objects hidden
          // during the box scene.
          c.ShowCalender(false);
          c.EnableUserControl(true);
        });
      })
      .Owner(object());
}

void DailyRewardsController::GiveBackControl() {
  ShowCalender(false);
  EnableUserControl(true);
}

// The names are taken by value because the routine is suspended several times and a reference
// could outlive the caller's vector.
engine::Routine DailyRewardsController::ShowCharacters(std::vector<CharactersName> characterNames) {
  _allowUserControl = false;
  ShowCloseButton(false);
  PlayPrize();
  // Noted before the first wait, so a pause or the end of the scene from here on still opens these
  // friends.
  arriving.insert(arriving.end(), characterNames.begin(), characterNames.end());
  co_await engine::Seconds(kCharactersDelay);
  characters::RoomCharacterCreator* creator = settings.roomCharacterCreator.get();
  if (!creator) {
    OpenPendingBoughtCharacters();
    GiveBackControl();
    co_return;
  }
  // The flag is shared because either side may end first: the routine keeps it alive for the raw
  // pointer it polls, and the camera's callback can still write to it if the routine has been
  // stopped.
  auto centred = std::make_shared<bool>(false);
  creator->CenterCameraBetweenCharacters(characterNames, [centred] { *centred = true; });
  co_await engine::WaitUntil{[flag = centred.get()] { return *flag; }};
  if (saveSystem) {
    for (CharactersName name : characterNames) {
      saveSystem->OpenCharacter(name);
      // An opened friend is no longer pending. All equal entries go, so a name listed twice leaves
      // nothing behind.
      arriving.erase(std::remove(arriving.begin(), arriving.end(), name), arriving.end());
    }
  }
  ShowCalender(false);
  engine::Ref<DailyRewardsController> self(this);
  bool alone = characterNames.size() == 1;
  for (size_t i = 0; i < characterNames.size(); ++i) {
    CharactersName name = characterNames[i];
    // The friends set off 0.2 s apart: the first at once, the second after 0.2 s, the third after
    // 0.4 s.
    engine::tween::DelayedCall(kCharacterGap * static_cast<float>(i), [self, name, alone] {
      self.IfAlive([&](DailyRewardsController& c) {
        characters::RoomCharacterCreator* room = c.settings.roomCharacterCreator.get();
        if (!room) return;
        c.StartRoutine(room->CreateCharacterFirstTime(
            name,
            [self] {
              // Each friend carries this same callback; running it again changes nothing, as it
              // only sets states.
              self.IfAlive([](DailyRewardsController& d) {
                d.EnableUserControl(true);
                d.HideObjects(false);
              });
            },
            alone));
      });
    }).Owner(object());
  }
}

void DailyRewardsController::ShowBoughtCharacters() {
  auto& session = foundation::SessionData::Instance();
  std::vector<CharactersName> names = session.BoughtCharacters;
  // Emptied here so that the next scene start does not bring the same friends in again;
  // ShowCharacters then keeps them in `arriving`.
  session.BoughtCharacters.clear();
  StartRoutine(ShowCharacters(std::move(names)));
}

bool DailyRewardsController::IsCalenderShown() const {
  return settings.calenderParent && settings.calenderParent->object().activeSelf();
}

int DailyRewardsController::NumberOfLockedApartementObjects() const {
  return settings.roomCharacterCreator ? static_cast<int>(settings.roomCharacterCreator->lockedDraggableObjects.size()) : 0;
}

}  // namespace economy
