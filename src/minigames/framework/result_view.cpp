#include "minigames/framework/result_view.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "foundation/ui/popups/panel_frame.h"
#include "foundation/ui/rewards/animation_collection.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/popup_parts.h"

namespace minigames {

void ResultView::Construct(foundation::SaveSystem& save, foundation::AdsService& ads) {
  saveSystem = save;
  adsService = ads;
}

void ResultView::OnSceneStart() {
  WireButtons();
  adsService->OnGiveReward.Add(*this, [this] { GetRewardHandler(); });
}

void ResultView::OnDestroyed() {
  adsService->OnGiveReward.RemoveAll(*this);
}

void ResultView::WireButtons() {
  for (engine::Button* take : {&*settings.restart, &*settings.getCoins}) {
    take->OnClick.RemoveAll(*this);
    take->SetInteractable(true);
    take->OnClick.Add(*this, [this] { StartRoutine(CollectCoins()); });
  }
  settings.getDoubleCoins->OnClick.RemoveAll(*this);
  settings.getDoubleCoins->SetInteractable(true);
  settings.getDoubleCoins->OnClick.Add(*this, [this] { WatchRewardeVideo(); });
}

void ResultView::OnActivated() {
  engine::Transform& body = settings.popupContent->transform();
  glm::vec3 scale = body.localScale();
  if (scale.x == 0.0f) scale = glm::vec3(1.0f);  // still popping from the last showing
  engine::tween::Cancel(popIn);
  body.SetLocalScale(0.0f);
  popIn = engine::tween::ScaleTo(body, scale, kPopInSeconds).Ease(engine::Ease::OutBack).id();
  engine::RectTransform& counter = *settings.coinsCounter;
  glm::vec2 at = counter.anchoredPosition();
  coinsCounterInitialPosition_ = {at, 0.0f};
  counter.SetAnchoredPosition({at.x + 2.0f * counter.size().x, at.y});
}

void ResultView::Show(int count, bool isCompleted) {
  completed = isCompleted;
  Show(count);
}

void ResultView::Show(int count) {
  // A game may have no counter or home button of its own.
  if (CoinFrame* frame = settings.coinFrame.get()) frame->object().SetActive(false);
  if (engine::Object* home = settings.home.get()) home->SetActive(false);
  settings.popupContent->SetActive(true);
  object().SetActive(true);
  phase = Phase::Shown;
  rewarded = false;
  WireButtons();
  _coins = count;
  ShowAmount(count);
  ShowTotal();
  SetupTitle(count);
  if (_coins != 0 && goalCount >= _targetCount) OnShow();
}

void ResultView::SetGoalCount(int count) {
  _targetCount = saveSystem->userData.gameData.targetCount;
  goalCount = count;
}

void ResultView::SetTitle(std::string line) {
  settings.title->SetText(std::move(line));
}

void ResultView::SetupTitle(int) {
  engine::Object* chosen = &*settings.loseText;
  bool lost = _coins == 0 || goalCount < _targetCount || !completed;
  if (!lost && settings.titles.size() == 3) {
    size_t index = _coins >= kThirdTitleCoins ? 2 : _coins >= kSecondTitleCoins ? 1 : 0;
    chosen = settings.titles[index].get();
  }
  for (auto& t : settings.titles) t->SetActive(t.get() == chosen);
  settings.loseText->SetActive(&*settings.loseText == chosen);
  engine::PlayInterfaceSound(lost ? "oops" : "coin");
}

engine::Object* ResultView::shownTitle() const {
  for (auto& t : settings.titles)
    if (t->activeSelf()) return t.get();
  return settings.loseText->activeSelf() ? &*settings.loseText : nullptr;
}

void ResultView::WatchRewardeVideo() {
  if (_coins > 0) adsService->ShowRewardedAd();
}

void ResultView::GetRewardHandler() {
  // Only the popup on screen, once, before the child has taken the coins: an advert watched for
  // another panel, or a second reward, would otherwise pay the game twice.
  if (phase != Phase::Shown || rewarded || !object().activeInHierarchy()) return;
  rewarded = true;
  DisableControls();
  _coins *= 2;
  ShowAmount(_coins);
  engine::Ref<ResultView> self = *this;
  engine::tween::DelayedCall(kDoubledCollectDelay, [self] {
    if (self) self->StartRoutine(self->CollectCoins());
  }).Owner(object());
}

void ResultView::Hide() {
  phase = Phase::Hidden;
  object().SetActive(false);
  ResultGame(completed);
  ExitGame();
}

void ResultView::DisableControls() {
  for (engine::Button* b : {&*settings.restart, &*settings.getCoins, &*settings.getDoubleCoins}) {
    b->OnClick.Clear();
    b->SetInteractable(false);
  }
}

void ResultView::SlideCounterIn() {
  engine::RectTransform& counter = *settings.coinsCounter;
  counter.object().SetActive(true);
  // The child's own total comes in, whichever way the coins are collected.
  ShowTotal();
  glm::vec2 home{coinsCounterInitialPosition_.x, counter.anchoredPosition().y};
  engine::tween::AnchorMove(counter, home, kCounterSlideSeconds).Ease(engine::Ease::OutBack).Owner(object());
}

void ResultView::ShowTotal() {
  settings.coinsCounterText->SetText(std::to_string(saveSystem->userData.GetCoins()));
}

void ResultView::ShowAmount(int amount) {
  settings.text->SetText(std::to_string(amount));
}

engine::Routine ResultView::CollectCoins() {
  // The child's own choice on the popup: the first press (or the advert's reward) pays, once.
  return Pay({.amount = _coins, .flying = _coins, .leadIn = kBeforeFlight, .chooser = true, .jingle = true});
}

engine::Routine ResultView::CollectMiniGameCoinsAndExit(engine::Ref<CoinFrame> gameCounter) {
  int amount = gameCounter ? gameCounter->Coins() : 0;
  return Pay({.amount = amount, .flying = amount, .from = gameCounter, .leadIn = kBeforeGameCounterFlight});
}

engine::Routine ResultView::CollectMiniGameCoinsAndExitNoAnimation(int amount) {
  return Pay({.amount = amount, .flying = _coins});
}

engine::Routine ResultView::Pay(Payment pay) {
  if (pay.chooser) {
    if (phase == Phase::Collecting) co_return;
    phase = Phase::Collecting;
    DisableControls();
  } else {
    // Paid straight from the game: only the player's total shows, not the popup's window.
    phase = Phase::Collecting;
    object().SetActive(true);
    settings.popupContent->SetActive(false);
    if (pay.from) pay.from->object().SetActive(true);
  }
  SlideCounterIn();
  if (pay.leadIn > 0.0f) co_await engine::Seconds{pay.leadIn};
  engine::Image& icon = *settings.coinsAnimationSource;
  engine::RectTransform& counter = *settings.coinsCounter;
  // The coins fly from the game's counter when it pays, else from the popup's own coin.
  engine::Object* origin = pay.from ? &pay.from->object() : icon.object().parent();
  glm::vec3 at = pay.from ? pay.from->transform().position() : icon.transform().position();
  if (origin) {
    foundation::AnimationCollection::Animate(icon.object(), *origin, pay.flying, at, counter.transform().position(),
                                             &counter.object(), 0.0f);
  }
  co_await engine::Seconds{kBeforeCredit};
  // Kept on disk as they land: the game may be killed on its way back to the town.
  saveSystem->KeepCoins(pay.amount);
  ShowTotal();
  if (pay.jingle) engine::PlayInterfaceSound("coins_paying");
  co_await engine::Seconds{kBeforeLeaving};
  Hide();
}

namespace {

/// A title picture: the ribbon with its emblem, one to three stars for a win.
engine::Object& MakeTitle(engine::Object& window, std::string name, int stars) {
  engine::Image& ribbon = engine::MakeImage(window, "ui/ribbon_title", std::move(name));
  ribbon.rect().CentreOn(engine::Anchor::Top, {0.0f, 6.0f});
  ribbon.SetRaycastTarget(false);
  if (stars == 0) {
    engine::MakeImage(ribbon.object(), "ui/icon_heart_full", "Heart").rect().CentreOn(engine::Anchor::Centre, {0.0f, 12.0f});
  }
  constexpr float kStarGap = 84.0f;
  for (int i = 0; i < stars; ++i) {
    engine::Image& star = engine::MakeImage(ribbon.object(), "ui/icon_star", "Star" + std::to_string(i));
    // The middle star of three stands a little higher, as on a podium.
    float lift = stars == 3 && i == 1 ? 22.0f : 10.0f;
    star.rect().CentreOn(engine::Anchor::Centre, {kStarGap * (i - (stars - 1) * 0.5f), lift});
  }
  ribbon.object().SetActive(false);
  return ribbon.object();
}

}  // namespace

ResultView& MakeResultView(engine::Object& parent, CoinFrame* coinFrame, engine::Object* home, std::string name) {
  PopupParts parts = MakePopupParts(parent, std::move(name), {860.0f, 600.0f});
  parts.background.SetInteractable(false);
  engine::Object& window = parts.window.object();
  ResultView::Settings s;
  for (int stars = 1; stars <= 3; ++stars) s.titles.emplace_back(MakeTitle(window, "Title" + std::to_string(stars), stars));
  s.loseText = MakeTitle(window, "LoseTitle", 0);
  engine::Label& line = engine::MakeLabel(window, "", {.size = 52, .color = foundation::kCream, .outline = 5}, "TitleLine");
  line.rect().CentreOn(engine::Anchor::Top, {0.0f, -150.0f});
  s.title = line;

  // The winnings: a coin and its number, large in the middle of the window.
  engine::Image& coin = engine::MakeImage(window, "ui/icon_coin", "Coin");
  coin.rect().CentreOn(engine::Anchor::Centre, {-90.0f, 45.0f});
  coin.transform().SetLocalScale(1.6f);
  s.coinsAnimationSource = coin;
  engine::RectTransform& amountBox = engine::MakeRect(window, "Amount");
  amountBox.CentreOn(engine::Anchor::Centre, {70.0f, 45.0f});
  amountBox.SetSizeDelta({220.0f, 110.0f});
  s.text = engine::MakeLabel(amountBox.object(), "0", {.size = 96.0f, .color = engine::Color::White(), .outline = 7.0f});

  engine::Button& restart = engine::MakeButton(window, "ui/button_restart", nullptr, "Restart");
  restart.rect().CentreOn(engine::Anchor::Bottom, {-230.0f, 150.0f});
  engine::Button& take = engine::MakeButton(window, "ui/button_ok", nullptr, "GetCoins");
  take.rect().CentreOn(engine::Anchor::Bottom, {0.0f, 150.0f});
  engine::Button& twice = engine::MakeButton(window, "ui/button_double_reward", nullptr, "GetDoubleCoins");
  twice.rect().CentreOn(engine::Anchor::Bottom, {230.0f, 150.0f});
  s.restart = restart;
  s.getCoins = take;
  s.getDoubleCoins = twice;
  s.popupContent = window;

  // The player's own coins, sliding in at the top right while the winnings fly to them.
  CoinFrame& total = MakeCoinFrame(parts.root, "TotalCoins");
  s.coinsCounter = *total.Frame();
  s.coinsCounterText = *total.text();
  if (coinFrame) s.coinFrame = *coinFrame;
  if (home) s.home = *home;
  ResultView& view = parts.root.Add<ResultView>(std::move(s));
  parts.root.SetActive(false);
  return view;
}

}  // namespace minigames
