/*
 * Runs the stage where the player picks a dough shape, from showing the customer's side view to
 * handing the chosen form to the cutting stage. A press packs the button's look into a FormData
 * and then, depending on how the shape is offered, announces it through SelectForm at once, after
 * taking coins, or after a rewarded advert. FormCreator listens to its buttons, hides the stage on
 * a choice and switches to DoughCut with that form. The buttons share one reference to whichever
 * of them last asked for an advert, so Construct must supply the database before Init hands both
 * out.
 */
#include "minigames/pizzeria/shape/form_creator.h"

#include "characters/views/character_blueprint.h"
#include "characters/views/skins_manager.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/audio_service.h"
#include "foundation/legacy/player_database.h"
#include "foundation/services/ads_service.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/helper.h"
#include "minigames/pizzeria/dough/dough_cut.h"
#include "minigames/pizzeria/order/client.h"
#include "minigames/pizzeria/pizza.h"

namespace pizzeria {

std::string_view Name(ShapeType shape) {
  switch (shape) {
    case ShapeType::Circle: return "Circle";
    case ShapeType::Batterfly: return "Batterfly";
    case ShapeType::Pippadoo: return "Pippadoo";
    case ShapeType::Pine: return "Pine";
    case ShapeType::Bear: return "Bear";
    case ShapeType::Snow: return "Snow";
    case ShapeType::Star: return "Star";
    case ShapeType::Heart: return "Heart";
  }
  // Reached only by a value outside the enumerators, which is then reported as a circle.
  return "Circle";
}

// --- FormButton ---------------------------------------------------------------------------------

void FormButton::Construct(foundation::AdsService& ads, foundation::AudioService& sound) {
  adsService = ads;
  soundController = sound;
}

void FormButton::Init(foundation::PlayerDatabase& database, std::shared_ptr<engine::Ref<FormButton>> asker) {
  button = Get<engine::Button>();
  // A picture set in the settings wins over the button's own image. The sprite name is read once
  // here, while the colour is read at every press.
  image = settings.picture ? settings.picture : engine::Ref<engine::Image>(Get<engine::Image>());
  if (auto* i = image.get()) sprite = i->spriteName();
  if (auto* b = button.get()) b->OnClick.Add(*this, &FormButton::HandlePressed);
  UpdateForm();
  playerDatabase = &database;
  lastAsker = std::move(asker);
}

void FormButton::OnSceneStart() {
  // The flag keeps a repeated start from adding the reward handler twice; OnDeactivated removes
  // the handler and clears it.
  if (adsService && !subscribed) {
    adsService->OnGiveReward.Add(*this, &FormButton::AddSpinAfterWatchAd);
    subscribed = true;
  }
  if (auto* lock = settings.lockObject.get()) {
    if (auto* b = lock->Get<engine::Button>()) b->OnClick.Add(*this, &FormButton::HandlePressed);
  }
}

void FormButton::OnDeactivated() {
  if (adsService && subscribed) adsService->OnGiveReward.Remove(*this, &FormButton::AddSpinAfterWatchAd);
  subscribed = false;
}

// Shows the lock and price for any shape not yet available, so it has to run again whenever
// avariableType changes.
void FormButton::UpdateForm() {
  auto* lock = settings.lockObject.get();
  if (avariableType == AvariableType::Avariable) {
    if (lock) lock->SetActive(false);
    return;
  }
  if (lock) lock->SetActive(true);
  if (auto* t = settings.priceText.get()) t->SetText(std::to_string(settings.price));
}

void FormButton::HandlePressed() {
  if (soundController && settings.click) soundController->PlaySound(settings.click);
  // Built before the switch because an advert's reward arrives later and AddSpinAfterWatchAd reads
  // the form from here.
  form = std::make_unique<FormData>(FormData{.shapeType = settings.shapeType,
                                             .sprite = sprite,
                                             .crast = settings.crast,
                                             .DottedShape = settings.dottedShape,
                                             .color = image ? image->color() : engine::Color::White(),
                                             .waypoint = settings.templateWaypoint});
  switch (avariableType) {
    case AvariableType::Buy: {
      int coins = foundation::PlayerDatabase::Coins();
      // Having exactly the price is enough: at a price of 30, 30 coins buy the shape and leave 0,
      // while 29 return with nothing changed.
      if (coins < settings.price) {
        engine::log::Info("Not enoght money");
        return;
      }
      // The coins are taken before SelectForm, since FormCreator rewrites the coin count while
      // handling that event.
      foundation::PlayerDatabase::Coins(coins - settings.price);
      avariableType = AvariableType::Avariable;
      SelectForm(*form);
      UpdateForm();
      return;
    }
    case AvariableType::WatchVideo:
      // Recorded before the advert is requested, so the reward handler can tell which button it
      // belongs to.
      if (lastAsker) *lastAsker = *this;
      AdsButtonHandler();
      return;
    case AvariableType::Avariable:
      SelectForm(*form);
      return;
  }
}

void FormButton::AdsButtonHandler() {
  if (adsService) adsService->ShowRewardedAd();
}

void FormButton::AddSpinAfterWatchAd() {
  // The reward event reaches every subscribed button, and one that was never pressed has no form
  // to give. If A and then B ask for adverts, both hold a form, but the shared reference names B,
  // so A stops at the next check.
  if (!form) return;
  // A reward answers the advert asked for last; a button pressed earlier keeps its shape to itself.
  if (lastAsker && lastAsker->get() != this) return;
  if (auto* lock = settings.lockObject.get()) lock->SetActive(false);
  // The choice is announced only once the half turn ends, so the stage stays open while the button
  // spins.
  engine::tween::LocalRotateTo(transform(), {0.0f, 180.0f, 0.0f}, kTurnSeconds).OnComplete([this] {
    if (form) SelectForm(*form);
  });
}

// --- FormCreator --------------------------------------------------------------------------------

void FormCreator::Construct(foundation::PlayerDatabase& database, characters::SkinsManager& skins) {
  playerDatabase = database;
  skinsManager = skins;
}

void FormCreator::Init(minigames::StateSwitcher& switcher, characters::CharacterBlueprint& view, minigames::Client& customer) {
  State::Init(switcher, view, customer);
  // One reference for all the buttons; a separate one for each would let every button that had
  // asked claim the same reward.
  auto asker = std::make_shared<engine::Ref<FormButton>>();
  for (auto& b : settings.buttons) {
    FormButton* button = b.get();
    if (!button) continue;
    if (playerDatabase) button->Init(*playerDatabase, asker);
    button->SelectForm.Add(*this, [this](FormData form) { Chosen(form); });
  }
}

void FormCreator::StartState(std::any) {
  // The order asks twice for this stage; it opens once.
  if (started) return;
  Show();
  started = true;
}

void FormCreator::Show() {
  object().SetActive(true);
  auto* c = static_cast<Client*>(customer());
  // The name is taken before character is pointed at the side view, which receives it only in
  // Initialize below.
  if (character) who = character->CharacterName();
  glm::vec3 seat = settings.spawnPosition ? settings.spawnPosition->transform().position() : glm::vec3(0.0f);
  if (character) character->transform().SetPosition(seat);
  if (!c) return;
  c->object().SetActive(false);
  // The side view is made once and reused if the customer already has one.
  if (!c->CurrentSideView()) c->CreateSideViewBlueprint(seat, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (auto* side = c->CurrentSideView()) {
    character = *side;
    side->transform().SetLocalScale(settings.spawnPosition ? settings.spawnPosition->transform().localScale() : c->transform().localScale());
    SetViewOrder(*side, settings.sideViewOrder);
    side->object().SetActive(true);
  }
  c->transform().SetPosition(seat);
  // The hint points at the first button only, and is skipped when the list is empty or its first
  // entry is unset.
  if (auto* pointer = settings.pointer.get(); pointer && !settings.buttons.empty() && settings.buttons.front()) {
    FormButton& first = *settings.buttons.front();
    pointer->SetHint(first.object(), minigames::Helper::HelperType::Scale, first.transform().position(), "choosing_Dough_Shape", true,
                     false);
  }
  if (auto* bg = settings.background.get()) bg->SetActive(true);
  UpdateCountCoins();
  if (auto* side = c->CurrentSideView()) {
    side->Initialize(who);
    if (auto* skins = skinsManager.get()) skins->SetSkinsRuntimeFromClotherData(who, side->Skeleton());
  }
}

void FormCreator::UpdateCountCoins() {
  if (auto* t = settings.coinsText.get()) t->SetText(std::to_string(foundation::PlayerDatabase::Coins()));
}

void FormCreator::Hide() {
  if (auto* pointer = settings.pointer.get()) pointer->Show(false);
  object().SetActive(false);
}

void FormCreator::EndState() {
  State::EndState();
  object().SetActive(false);
}

void FormCreator::Chosen(const FormData& form) {
  LogFlow(who, "form_creator");
  foundation::AnalyticsLogger::LogEvent("pizza_dough_shape_chosen", foundation::Name(who), Name(form.shapeType));
  UpdateCountCoins();
  if (auto* pointer = settings.pointer.get()) pointer->Show(false);
  // The stage is hidden before the switch, so it is already gone when DoughCut takes over with the
  // form.
  object().SetActive(false);
  if (_stateSwitcher) _stateSwitcher->SwitchState<DoughCut>(form);
}

}  // namespace pizzeria
