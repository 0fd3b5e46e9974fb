/*
 * Fills the shop's card views at each opening, sorts them into tabs and pays out what is bought.
 * Activation clears the Initilized flags and schedules InitPackages, which gives views to the
 * spins and energy cards first and leaves the rest to InitCharactersPackages. Each filled view
 * reports its purchase to ItemPurchaseComplete, which takes the coins and hands out the prizes
 * held in the view's slots. Bought friends go into the session's BoughtCharacters list, which the
 * next filling reads so as not to offer them again.
 */
#include "economy/shop/shop_pop_up.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "economy/prizes/prize_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_service.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"
#include "foundation/session/session_data.h"
#include "foundation/ui/popups/no_money_pop_up.h"

namespace economy {

using foundation::CharactersName;
using foundation::PackageCard;
using foundation::PackageType;
using foundation::PrizeModel;
using foundation::ProductType;

namespace {

// The friends the all-friends card brings, in the order they arrive.
constexpr CharactersName kShopFriends[] = {CharactersName::Dunmo,   CharactersName::Jelvy,   CharactersName::Grizzet,
                                           CharactersName::Scowlox, CharactersName::Lunabel, CharactersName::Fennaby,
                                           CharactersName::Dabbit};

bool Contains(const std::vector<CharactersName>& list, CharactersName c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

// A friend's name or number.
std::optional<CharactersName> ReadCharacter(std::string_view id) {
  if (auto named = foundation::CharacterFromName(id)) return named;
  int number = 0;
  auto [end, err] = std::from_chars(id.data(), id.data() + id.size(), number);
  // The whole text must be one integer: "3" gives 3, while "3a" stops at the letter and gives
  // nothing.
  if (err != std::errc{} || end != id.data() + id.size() || id.empty()) return std::nullopt;
  return static_cast<CharactersName>(number);
}

}  // namespace

// Must run before the first opening: without the package repository InitPackages returns at once
// and no card is filled.
void ShopPopUp::Construct(foundation::PrizesInfo& prizes, foundation::PackageInfo& packages, foundation::AudioService& audio,
                          PrizeService& prizeSvc, foundation::SaveSystem& save) {
  prizesRepository = prizes;
  packageRepository = packages;
  audioService = audio;
  prizeService = prizeSvc;
  saveSystem = save;
}

void ShopPopUp::OnSceneStart() {
  settings.closeButton.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, &ShopPopUp::Close); });
  BindTabs();
}

void ShopPopUp::BindTabs() {
  // The handlers are added once only; a second call would make each tab change run its handler
  // twice.
  if (started) return;
  started = true;
  for (auto& [type, ref] : settings.togglesMap) {
    engine::Toggle* toggle = ref.get();
    if (!toggle) continue;
    switch (type) {
      case PackageType::Spins: toggle->OnValueChanged.Add(*this, &ShopPopUp::OnSpinsTabClick); break;
      case PackageType::Energy: toggle->OnValueChanged.Add(*this, &ShopPopUp::OnEnergyTabClick); break;
      case PackageType::Character: toggle->OnValueChanged.Add(*this, &ShopPopUp::OnCharactersTabClick); break;
      // AllCharacters has no handler of its own, because its card is shown on the Character tab.
      default: break;
    }
  }
}

void ShopPopUp::OnDestroyed() {
  settings.closeButton.IfAlive([](engine::Button& b) { b.OnClick.Clear(); });
  for (auto& [type, ref] : settings.togglesMap) ref.IfAlive([this](engine::Toggle& t) { t.OnValueChanged.RemoveAll(*this); });
}

void ShopPopUp::OnActivated() {
  // The flags are cleared before the filling is scheduled, since InitCharactersPackages takes a
  // view with the flag still set as occupied.
  ResetPackages();
  audioService.IfAlive([](foundation::AudioService& a) { a.PlaySoundByName(kOpenCloseSound); });
  // Drops a filling that is still pending, so reopening quickly leaves one scheduled and not two.
  engine::tween::Cancel(fill);
  fill = engine::tween::DelayedCall(kFillDelay, [this] { InitPackages(); }).Owner(object()).id();
}

// Back to the default tab for the next opening. A free card still waiting for its advert stops
// waiting: the shop is gone, and an advert watched elsewhere must not hand the card out.
void ShopPopUp::OnDeactivated() {
  // Closing before the delay has passed must also stop the filling, or the cards would be dressed
  // in a closed shop.
  engine::tween::Cancel(fill);
  fill = 0;
  for (auto& [type, ref] : settings.togglesMap) {
    // Set without notifying, so the tab handlers do not switch cards on and off while the shop is
    // closing.
    ref.IfAlive([this, type](engine::Toggle& t) { t.SetIsOnWithoutNotify(type == settings.defaultTab); });
  }
  for (const engine::Ref<PackageItem>& ref : settings.packageItems) ref.IfAlive([](PackageItem& p) { p.StopWaitingForReward(); });
}

void ShopPopUp::Close() {
  // The object goes inactive before OnClosed is raised, so listeners find the shop already hidden.
  object().SetActive(false);
  audioService.IfAlive([](foundation::AudioService& a) { a.PlaySoundByName(kOpenCloseSound); });
  OnClosed();
}

void ShopPopUp::ResetPackages() {
  for (const engine::Ref<PackageItem>& ref : settings.packageItems) ref.IfAlive([](PackageItem& p) { p.Initilized(false); });
}

void ShopPopUp::InitPackages() {
  // The delayed call has fired, so its id is forgotten and a later Cancel does not use a stale
  // one.
  fill = 0;
  if (!packageRepository) return;
  size_t next = 0;
  for (const PackageCard* card : packageRepository->GetAllPackageModels()) {
    // Friend cards wait for InitCharactersPackages, which must first know who is already owned.
    if (card->packageType == PackageType::Character || card->packageType == PackageType::AllCharacters) continue;
    // Running out of views ends this loop only; the friends are still handled below, and the log
    // names the first card left out.
    if (next >= settings.packageItems.size() || !settings.packageItems[next]) {
      engine::log::Error("The shop has no card view left for the card {}", card->idCard);
      break;
    }
    InitPackageItem(*settings.packageItems[next++], *card, nullptr, nullptr);
  }
  InitCharactersPackages();
}

void ShopPopUp::InitPackageItem(PackageItem& emptyCard, const PackageCard& card, const foundation::PackageViewInfo* view,
                                const PrizeModel* singlePrizeModle) {
  // A null look means the card's own id is used to find one. The all-friends card passes its look
  // in, because its id changes with the number of missing friends.
  if (!view && packageRepository) view = packageRepository->GetPackage(card.idCard);
  emptyCard.object().SetActive(true);
  // The card must be in place before InitPackageCard, which reads the price and payment method
  // from it.
  emptyCard.Card(&card);
  emptyCard.InitPackageCard(view);
  // The view may still carry the subscription of an earlier opening; removing it first keeps one
  // purchase from being paid out twice.
  emptyCard.onPackagePurchase.Remove(*this, &ShopPopUp::ItemPurchaseComplete);
  emptyCard.onPackagePurchase.Add(*this, &ShopPopUp::ItemPurchaseComplete);
  if (singlePrizeModle) {
    // The single prize goes into the slot of the card's first item, where ItemPurchaseComplete
    // later finds it by the same layout type.
    if (!card.items.empty()) emptyCard.InitPrize(singlePrizeModle, card.items.front().layoutType);
    return;
  }
  for (const foundation::PrizeItem& item : card.items) {
    const PrizeModel* prize = nullptr;
    if (prizesRepository && saveSystem) prize = prizesRepository->GetPrizeData(item, saveSystem->userData);
    if (prize) engine::log::Info("............... Found new prize: {}", prize->id);
    // A null prize is passed on as well, so each slot type decides what it shows when there is
    // nothing to give.
    emptyCard.InitPrize(prize, item.layoutType);
  }
}

void ShopPopUp::InitCharactersPackages() {
  if (!packageRepository || !saveSystem) return;
  std::vector<PackageItem*> freeViews;
  for (const engine::Ref<PackageItem>& ref : settings.packageItems) {
    // Only views that InitPackages did not fill are collected, so this must run after it.
    if (PackageItem* p = ref.get(); p && !p->Initilized()) freeViews.push_back(p);
  }
  // A friend bought and not yet welcomed home counts as owned: the child pays for a friend once.
  const std::vector<CharactersName>& coming = foundation::SessionData::Instance().BoughtCharacters;
  auto owned = [&](const std::string& name) {
    std::optional<CharactersName> c = foundation::CharacterFromName(name);
    return saveSystem->IsCharacterOpened(name) || (c && Contains(coming, *c));
  };
  size_t index = 0;
  int missing = 0;
  for (const PackageCard* card : packageRepository->GetAllPackageModels()) {
    if (card->packageType != PackageType::Character) continue;
    // The index counts owned friends too, so their places are left empty. With three friends and
    // the first one owned, the others take freeViews[1] and [2], and freeViews[0] stays free for
    // the all-friends card.
    size_t i = index++;
    if (owned(card->idCard)) continue;
    ++missing;
    if (i >= freeViews.size()) {
      engine::log::Error("The shop has no card view left for the card {}", card->idCard);
      continue;
    }
    InitPackageItem(*freeViews[i], *card, nullptr, nullptr);
  }
  if (missing >= 2) {
    // The id is built from the count: three missing friends look for the card "3_characters". One
    // missing friend gets no such card, as their own card already covers it.
    std::string id = std::to_string(missing) + kAllCharactersSuffix;
    const PackageCard* all = nullptr;
    for (const PackageCard* card : packageRepository->GetAllPackageModels()) {
      if (card->packageType == PackageType::AllCharacters && card->idCard == id) {
        all = card;
        break;
      }
    }
    // Looks for the flag again instead of using the collected list as it is, because the loop
    // above has filled some of these views.
    auto view = std::find_if(freeViews.begin(), freeViews.end(), [](PackageItem* p) { return !p->Initilized(); });
    const PrizeModel* prize = prizesRepository ? prizesRepository->GetPrizeData(kAllCharactersPrize) : nullptr;
    if (all && view != freeViews.end()) {
      InitPackageItem(**view, *all, packageRepository->GetPackage(kAllCharactersLook), prize);
    } else {
      engine::log::Error("The shop cannot offer the card {}", id);
    }
  }
  engine::Toggle* charactersTab = nullptr;
  // Uses find and not the index operator, which would add an empty entry to the map for a missing
  // tab.
  if (auto it = settings.togglesMap.find(PackageType::Character); it != settings.togglesMap.end()) charactersTab = it->second.get();
  // While a friend is missing the shop opens on the friends tab, whatever defaultTab says.
  if (missing > 0) {
    if (charactersTab) {
      charactersTab->object().SetActive(true);
      charactersTab->SetIsOn(true);
    }
    // Called directly as well, so the cards are sorted even when there is no friends toggle to
    // notify.
    OnCharactersTabClick(true);
    return;
  }
  if (charactersTab) {
    // Nobody is left to offer, so the tab is switched off silently and hidden before the default
    // tab takes over.
    charactersTab->SetIsOnWithoutNotify(false);
    charactersTab->object().SetActive(false);
  }
  engine::Toggle* home = nullptr;
  if (auto it = settings.togglesMap.find(settings.defaultTab); it != settings.togglesMap.end()) home = it->second.get();
  if (home) home->SetIsOnWithoutNotify(true);
  switch (settings.defaultTab) {
    case PackageType::Energy: OnEnergyTabClick(true); break;
    case PackageType::Character:
    case PackageType::AllCharacters: OnCharactersTabClick(true); break;
    default: OnSpinsTabClick(true); break;
  }
}

void ShopPopUp::OnSpinsTabClick(bool on) {
  // The tab being switched off has nothing to do; the one switched on sets the visibility of all
  // the cards itself.
  if (!on) return;
  for (const engine::Ref<PackageItem>& ref : settings.packageItems) {
    ref.IfAlive([](PackageItem& p) {
      // A view keeps its Card() from an earlier opening, so the flag tells the cards filled this
      // time from leftovers.
      if (p.Card()) p.object().SetActive(p.Card()->packageType == PackageType::Spins && p.Initilized());
    });
  }
}

void ShopPopUp::OnEnergyTabClick(bool on) {
  if (!on) return;
  for (const engine::Ref<PackageItem>& ref : settings.packageItems) {
    ref.IfAlive([](PackageItem& p) {
      if (p.Card()) p.object().SetActive(p.Card()->packageType == PackageType::Energy);
    });
  }
}

void ShopPopUp::OnCharactersTabClick(bool on) {
  if (!on) return;
  for (const engine::Ref<PackageItem>& ref : settings.packageItems) {
    ref.IfAlive([](PackageItem& p) {
      if (!p.Card()) return;
      PackageType t = p.Card()->packageType;
      // Without the flag, a friend bought since the last opening could appear again from a view
      // that still holds the old card.
      p.object().SetActive((t == PackageType::Character || t == PackageType::AllCharacters) && p.Initilized());
    });
  }
}

void ShopPopUp::ItemPurchaseComplete(PackageItem& item) {
  const PackageCard* card = item.Card();
  if (!card || !saveSystem) return;
  foundation::UserData& user = saveSystem->userData;
  if (card->packagePurchaseMethod == foundation::PackagePurchaseMethod::Coins) {
    // Having exactly the price is enough: 50 coins buy a card of 50, while 49 show the no-money
    // window and change nothing.
    if (user.GetCoins() < card->priceInCoins) {
      settings._noMoneyPopUp.IfAlive([](foundation::NoMoneyPopUp& p) { p.Show(); });
      return;
    }
    // The coins are taken and saved before any prize is handed out.
    user.ChangeCoins(-card->priceInCoins);
    saveSystem->SaveUserData();
  }
  for (const foundation::PrizeItem& entry : card->items) {
    // The prize is read back from the slot and not looked up again, so the purchase gives what the
    // card was showing.
    const PrizeModel* prize = item.GetPrize(entry.layoutType);
    if (!prize) continue;
    switch (prize->productType) {
      case ProductType::Coins: saveSystem->KeepCoins(prize->amount); break;
      case ProductType::Spin: saveSystem->KeepSpins(prize->amount); break;
      case ProductType::ShopCharacter: CollectCharacterReward(*prize); break;
      default: {
        glm::vec3 from{0.0f};
        // The prize flies from the slot's picture; a slot without one leaves the start at the
        // origin.
        if (BaseLayoutView* view = item.GetView(entry.layoutType); view && view->MainImage()) {
          from = view->MainImage()->transform().position();
        }
        prizeService.IfAlive([&](PrizeService& p) { p.CollectPrize(*prize, from, true, nullptr, 0.0f, true); });
        break;
      }
    }
  }
}

void ShopPopUp::CollectCharacterReward(const PrizeModel& prize) {
  if (!saveSystem) return;
  std::vector<CharactersName> toUnlock;
  if (prize.id == kAllCharactersPrize) {
    for (CharactersName c : kShopFriends) {
      // Friends already at home are skipped. One bought earlier but not yet welcomed can still get
      // in here, and the duplicate check further down keeps them from being listed twice.
      if (!saveSystem->IsCharacterOpened(c)) toUnlock.push_back(c);
    }
  } else if (std::optional<CharactersName> c = ReadCharacter(prize.id)) {
    toUnlock.push_back(*c);
  }
  // The calendar's gifts that would only bring friends bought now are spent.
  for (foundation::DailyPrizeModel& gift : saveSystem->userData.dailyGiftsData.dailyGifts) {
    const PrizeModel* giftPrize = prizesRepository ? prizesRepository->GetPrizeData(gift.prizeId) : nullptr;
    if (!giftPrize || giftPrize->productType != ProductType::Character) continue;
    std::vector<CharactersName> brings = PrizeService::GetCharactersNameFromPrizeId(gift.prizeId);
    // all_of is true for an empty list, so without this check a gift that brings nobody would be
    // marked as received.
    if (brings.empty()) continue;
    // Every friend of the gift must be in this purchase: a gift of two friends stays open when
    // only one of them was just bought.
    bool allBought = std::all_of(brings.begin(), brings.end(), [&](CharactersName c) { return Contains(toUnlock, c); });
    if (allBought) gift.state = foundation::PrizeState::Received;
  }
  // Friends of an earlier purchase still waiting to be welcomed stay on the list.
  std::vector<CharactersName>& bought = foundation::SessionData::Instance().BoughtCharacters;
  for (CharactersName c : toUnlock) {
    if (!Contains(bought, c)) bought.push_back(c);
  }
  // Raised after the list is complete, so listeners can read all the new friends from it.
  OnCharactersBought();
  engine::Engine& e = engine::Engine::Current();
  // The apartment is loaded only when it is not the active scene; a purchase made there does not
  // reload it.
  if (!e.hasActiveScene() || e.activeScene().name() != kApartmentScene) engine::LoadScene(kApartmentScene);
}

}  // namespace economy
