/*
 * Runs the dressing-up bay from the car's arrival to its departure. Init needs the services from
 * Construct; it starts the coin counter, makes the car, loads its saved look and then wires up the
 * shelves that suit it. Taps on cards change the car at once but are noted only in carData_, a
 * working copy that replaces the stored record at OK. Purchases go to the save system straight
 * away, while an advert's reward comes back as an event and unlocks the card remembered last. OK
 * starts the photo, and the photo's end sends the car off, after which OnComplete fires.
 */
#include "minigames/garage/customization/customization_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/customization/customization_garage_car.h"
#include "minigames/garage/customization/customization_scene_ui.h"
#include "minigames/garage/customization/part_selection_button.h"
#include "minigames/garage/customization/parts_selection.h"
#include "minigames/garage/customization/photo_scene.h"
#include "foundation/ui/popups/no_money_pop_up.h"
#include "town/traffic/customization_car_base.h"
#include "town/traffic/customization_manager.h"

namespace garage {

using foundation::PartType;

namespace {
const engine::Color kLoss{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kGain{0.0f, 1.0f, 0.0f, 1.0f};

/// Whether the stored player record was written before bought parts were kept in it.
bool RecordLacksBoughtParts() {
  std::string text = engine::Prefs::GetString(foundation::SaveSystem::kUserKey);
  // No text means no stored record, so a player without one causes no extra save.
  if (text.empty()) return false;
  // With exceptions turned off, broken JSON gives a discarded value; that is no object, so the
  // answer is false.
  auto json = nlohmann::json::parse(text, nullptr, false);
  return json.is_object() && !json.contains("customizationPartNames");
}
}  // namespace

// Has to run before activation and before Init, as both go through these references. The list of
// cars is kept by address and must outlive this component.
void CustomizationScene::Construct(ListCustomizationCars& cars, foundation::AdsService& ads, foundation::SaveSystem& save,
                                   foundation::AudioService& audio,
                                   foundation::CarsCustomizationRepository& repository) {
  listCustomizationCars = &cars;
  adsService = ads;
  saveSystem = save;
  audioService = audio;
  carsCustomizationRepository = repository;
}

void CustomizationScene::OnActivated() {
  // Heard only while active. OnDeactivated takes the same handler off, so switching the bay off
  // and on does not pile up handlers.
  adsService->OnGiveReward.Add(*this, &CustomizationScene::UnlockItem);
}

void CustomizationScene::OnDeactivated() {
  adsService->OnGiveReward.Remove(*this, &CustomizationScene::UnlockItem);
}

void CustomizationScene::OnDestroyed() {
  // The handler captures `this`, so it must not outlive the component. Zero means InitCoins never
  // subscribed.
  if (coinsSubscription) saveSystem->userData.coins.Unsubscribe(coinsSubscription);
}

void CustomizationScene::Init(foundation::CarType carType) {
  InitCoins();
  InstantiateCar(carType);
  // Comes after the car is made, because the car tells which kinds of part it takes and so which
  // shelves are used.
  InitEvents();
  settings.coinFrame->Show();
}

void CustomizationScene::InitCoins() {
  coins_ = saveSystem->userData.GetCoins();
  settings.coinFrame->SetCoins(std::to_string(coins_), engine::Color::White());
  // The kept id stops a repeated InitCoins from adding a second handler.
  if (!coinsSubscription)
    coinsSubscription = saveSystem->userData.coins.Subscribe(*this, [this](const int& value) { OnCoinsChanged(value); });
}

void CustomizationScene::OnCoinsChanged(int value) {
  if (value == coins_) return;
  int from = coins_;
  // Updated at once, so coins() already gives the new sum while the counter is still counting
  // towards it.
  coins_ = value;
  int diff = value - from;
  // Going from 120 to 70 shows -50 in red for 0.75 seconds, then counts in white from 120 down to
  // 70 over half a second. A gain of 30 shows 30 in green, without a plus sign.
  settings.coinFrame->SetCoins(std::to_string(diff), diff < 0 ? kLoss : kGain);
  // The counter may be gone with the scene by the time the count runs.
  engine::Ref<minigames::CoinFrame> ref = settings.coinFrame;
  engine::tween::DelayedCall(kCoinDiffSeconds, [ref, from, value] {
    // The tween's getter and setter share this value on the heap, because the tween runs on after
    // this callback has returned.
    auto shown = std::make_shared<float>(static_cast<float>(from));
    if (auto* f = ref.get())
      engine::tween::To(
          *f, [shown] { return *shown; },
          [ref, shown](float v) {
            *shown = v;
            // Halves go to the even number, as the counter rounds everywhere.
            if (auto* c = ref.get()) c->SetCoins(std::to_string(static_cast<int>(std::nearbyint(v))), engine::Color::White());
          },
          static_cast<float>(value), kCoinCountSeconds);
  });
}

void CustomizationScene::InstantiateCar(foundation::CarType carType) {
  engine::Object& parent = *settings.carPoint;
  const ListCustomizationCars::Row* row = listCustomizationCars ? listCustomizationCars->GetCarByType(carType) : nullptr;
  CustomizationGarageCar* made = row ? &row->make(parent) : nullptr;
  if (!made) {
    engine::log::Error("The dressing-up bay has no car of model {}", foundation::Name(carType));
    return;
  }
  made->transform().SetPosition(parent.transform().position());
  // Set before LoadCustomization, which finds the car through this member.
  car = *made;
  made->Init();
  LoadCustomization();
}

void CustomizationScene::LoadCustomization() {
  // No car when the bay has no model of the repaired car's type (logged as it was made).
  auto* made = car.get();
  auto* base = made ? made->CustomizationCarBase() : nullptr;
  if (!base) return;
  LoadCustomization(*base);
  carData_ = saveSystem->carsData.GetCarData(base->CarType());
  // A part the catalogue no longer has was left off the car; it is not written back at OK either.
  const auto& all = carsCustomizationRepository->CarsCustomizationDetails();
  // Kind and id must both match: the same id listed under another kind does not keep the part.
  std::erase_if(carData_.customizePartsData, [&](const foundation::CustomizePartData& part) {
    bool known = std::any_of(all.begin(), all.end(), [&](const auto& d) { return d.partType == part.partType && d.id == part.partId; });
    if (!known) engine::log::Warning("saved car part {} is not in the catalogue: left out", part.partId);
    return !known;
  });
}

void CustomizationScene::LoadCustomization(town::CustomizationCarBase& cc) {
  settings.customizationManager->LoadCustomization(cc);
}

void CustomizationScene::LoadCustomization(town::CustomizationCarBase& cc, const std::vector<PartType>& execludedParts) {
  settings.customizationManager->LoadCustomization(cc, execludedParts);
}

void CustomizationScene::InitEvents() {
  auto* made = car.get();
  auto* base = made ? made->CustomizationCarBase() : nullptr;
  // Without a car the list stays empty, so no shelf is used and the tab panel is given no kinds.
  std::vector<PartType> kinds = base ? base->GetCustomizationPartTypes() : std::vector<PartType>{};
  foundation::SaveSystem& save = *saveSystem;
  if (RecordLacksBoughtParts()) {
    engine::log::Info("The player record has no bought car parts yet; an empty list is kept");
    save.SaveUserData();
  }
  std::vector<std::string> bought(save.userData.customizationPartNames.begin(), save.userData.customizationPartNames.end());
  usedPartsSelections_.clear();
  for (auto& shelfRef : settings.partsSelections) {
    PartsSelection* shelf = &*shelfRef;
    // A shelf for a kind the car does not take is neither initialised nor subscribed to. The
    // others keep their order from the settings, and OnTabChanged goes by their position in this
    // list.
    if (std::find(kinds.begin(), kinds.end(), shelf->PartType()) == kinds.end()) continue;
    usedPartsSelections_.push_back(shelf);
    shelf->Init(*carsCustomizationRepository, bought);
  }
  for (auto* shelf : usedPartsSelections_) {
    shelf->SubscribeToPartSelectionClick([this](PartType kind, const std::string& id) { OnPartChosen(kind, id); });
    shelf->SubscribeShowRewardedAd([this](PartSelectionButton& card) { ShowRewardAd(card); });
    shelf->SubscribeBuy([this](PartSelectionButton& card) { BuyItem(card); });
  }
  CustomizationSceneUI& ui = *settings.customizationSceneUI;
  engine::Ref<CustomizationSceneUI> uiRef = ui;
  // The door opens later, when the panel may have gone with the scene.
  auto slideIn = [uiRef] {
    if (auto* u = uiRef.get()) u->ShowCustomizationPanel({});
  };
  if (settings.hooks.hideDoor)
    settings.hooks.hideDoor(slideIn);
  else
    slideIn();
  InitCustomizationUI(kinds);
  // The button hides itself once everything is off; OnPartChosen shows it again with the next
  // part.
  settings.resetCustomizationButton->OnClick.Add(*this, [this] {
    ResetCarCustomization();
    ShowResetButton(false);
  });
  // A random pick needs at least one button, so a panel without tabs gets no hint and no tab
  // listener.
  if (ui.usedButtons().empty()) return;
  tabHintTarget = ui.GetRandomUsedButton().object();
  engine::tween::DelayedCall(kTabHintSeconds, [this, guard = engine::Ref<CustomizationScene>(*this)] {
    // The scene may be gone after the three seconds, so `this` is touched only once the guard has
    // been checked.
    if (!guard) return;
    // Added only now: tabs opened during the first three seconds do not reach OnTabChanged.
    settings.customizationSceneUI->AddListenerOnUsedButtons([this] { OnTabChanged(); });
    // The tab may have been taken down in the meantime.
    if (auto* target = tabHintTarget.get())
      settings.pointerHelper->SetHint(*target, minigames::Helper::HelperType::Scale, target->transform().position(),
                    std::string(kTabHint) + target->name(), true, false);
  });
}

void CustomizationScene::InitCustomizationUI(const std::vector<PartType>& typesList) {
  settings.customizationSceneUI->Init(typesList);
  settings.customizationSceneUI->OnCloseCustomizationUI.Add(*this, [this] { OnOk(); });
}

void CustomizationScene::OnTabChanged() {
  minigames::Helper* hint = &*settings.pointerHelper;
  hint->Show(false);
  // Only used shelves from the fifth on can get this hint: with six of them, indices 4 and 5 are
  // looked at, with four or fewer none. The first visible one gets it and the search ends.
  for (size_t i = 4; i < usedPartsSelections_.size(); ++i) {
    auto* shelf = usedPartsSelections_[i];
    if (!shelf->object().activeInHierarchy()) continue;
    glm::vec3 at = shelf->transform().position() + glm::vec3{-0.5f, 0.0f, 0.0f};
    hint->SetHint(shelf->object(), minigames::Helper::HelperType::Scale, at, std::string(kShelfHint) + shelf->object().name(),
                  true, false);
    return;
  }
}

void CustomizationScene::OnPartChosen(PartType partType, const std::string& partId) {
  if (settings.hooks.playSound) settings.hooks.playSound(partType == PartType::Glass ? "Correct" : "PuttingNewStuff");
  settings.pointerHelper->Show(false);
  ShowResetButton(true);
  settings.customizationManager->Customize(partType, partId, CreateParticles());
  SaveCustomizePartData(partType, partId);
}

void CustomizationScene::ShowRewardAd(PartSelectionButton& card) {
  // Remembered before the advert is asked for, since the reward event brings no card with it and
  // UnlockItem has only this to go by. A later request replaces an earlier one.
  partSelectionButtonToUnlock = card;
  adsService->ShowRewardedAd();
}

void CustomizationScene::UnlockItem() {
  // Not saved: the next visit shows the card locked again. A reward with no card asked for (an
  // advert watched for another panel) unlocks nothing.
  if (auto* card = partSelectionButtonToUnlock.get()) card->Unlock();
}

void CustomizationScene::BuyItem(PartSelectionButton& card) {
  // Having exactly the price is enough: with 50 coins a card at 50 is bought, while one at 51
  // opens the popup and stays locked.
  if (saveSystem->userData.GetCoins() < card.Price()) return ShowNoMoneyWindow();
  saveSystem->ToBuyCustomizationPart(card.PartID(), card.Price());
  card.Unlock();
}

void CustomizationScene::ShowNoMoneyWindow() {
  settings.noMoneyPopUp->Show();
}

void CustomizationScene::ShowResetButton(bool enable) {
  settings.resetCustomizationButton->object().SetActive(enable);
}

engine::Object& CustomizationScene::CreateParticles() {
  // Without a template a new object of the same name stands in, because Customize is handed an
  // object in either case.
  engine::Object& made = settings.particles ? object().scene().Instantiate(settings.particles, "PartSparkle", &object())
                                            : object().scene().Create("PartSparkle", &object());
  return made;
}

void CustomizationScene::SaveCustomizePartData(PartType partType, const std::string& partId) {
  carData_.SavePart(partType, partId);
}

void CustomizationScene::SaveCustomizeData() {
  // The look was edited on a copy; the stored record takes it only now.
  saveSystem->carsData.DeleteCarData(carData_.carType);
  saveSystem->carsData.SaveCarData(carData_);
  saveSystem->SaveCarsData();
}

void CustomizationScene::ResetCarCustomization() {
  // The manager forgets the stored record; the copy keeps the truth until OK, so leaving the game
  // now keeps the old look.
  foundation::CarsData& cars = saveSystem->carsData;
  std::optional<foundation::CarData> stored;
  // Copied out before the manager's reset drops the record. If there was none, nothing is put back
  // afterwards.
  if (cars.HasCarData(carData_.carType)) stored = cars.GetCarData(carData_.carType);
  settings.customizationManager->ResetCarCustomization();
  if (stored) cars.SaveCarData(*stored);
  // With two saved parts, a reset leaves two in the stored record and none in the copy; OK then
  // stores the empty list.
  carData_.customizePartsData.clear();
}

void CustomizationScene::OnOk() {
  if (okHeard) return;
  // Set before the events fire, so a second OK cannot add the photo handlers again or restart the
  // photo. It is never cleared: one instance takes one OK.
  okHeard = true;
  OnCustomizationComplete();
  HandlerCustomizationComplete();
  SaveCustomizeData();
}

void CustomizationScene::HandlerCustomizationComplete() {
  PhotoScene* photo = &*settings.photoScene;
  // Both handlers are added before Init, so that even a photo that ended at once would be heard.
  photo->OnComplete.Add(*this, [this] { HandlerCompleteScene(); });
  photo->OnComplete.Add(*this, [this] { OnPhotoComplete(); });
  photo->Init();
}

void CustomizationScene::HandlerCompleteScene() {
  if (settings.hooks.playSound) settings.hooks.playSound("GassCharging");
  // No car when the bay had no model of its type: the bay ends at once.
  auto* made = car.get();
  if (!made) return OnComplete();
  // Move plays the happy clip before driving, and OnComplete fires when the car arrives at the
  // finish point, not when it sets off.
  made->Move(settings.finishCarPoint->transform().position(), [this] { OnComplete(); });
}

}  // namespace garage
