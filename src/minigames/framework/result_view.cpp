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
  if (adsService) adsService->OnGiveReward.Add(*this, [this] { GetRewardHandler(); });
}

void ResultView::OnDestroyed() {
  if (adsService) adsService->OnGiveReward.RemoveAll(*this);
}

void ResultView::WireButtons() {
  for (engine::Button* take : {settings.restart.get(), settings.getCoins.get()}) {
    if (!take) continue;
    take->OnClick.RemoveAll(*this);
    take->SetInteractable(true);
    take->OnClick.Add(*this, [this] { StartRoutine(CollectCoins()); });
  }
  if (engine::Button* twice = settings.getDoubleCoins.get()) {
    twice->OnClick.RemoveAll(*this);
    twice->SetInteractable(true);
    twice->OnClick.Add(*this, [this] { WatchRewardeVideo(); });
  }
}

void ResultView::OnActivated() {
  if (engine::Object* content = settings.popupContent.get()) {
    engine::Transform& body = content->transform();
    glm::vec3 scale = body.localScale();
    if (scale.x == 0.0f) scale = glm::vec3(1.0f);  // still popping from the last showing
    engine::tween::Cancel(popIn);
    body.SetLocalScale(0.0f);
    popIn = engine::tween::ScaleTo(body, scale, kPopInSeconds).Ease(engine::Ease::OutBack).id();
  }
  if (engine::RectTransform* counter = settings.coinsCounter.get()) {
    glm::vec2 at = counter->anchoredPosition();
    coinsCounterInitialPosition_ = {at, 0.0f};
    counter->SetAnchoredPosition({at.x + 2.0f * counter->size().x, at.y});
  }
}

void ResultView::Show(int count, bool isCompleted) {
  completed = isCompleted;
  Show(count);
}

void ResultView::Show(int count) {
  if (CoinFrame* frame = settings.coinFrame.get()) frame->object().SetActive(false);
  if (engine::Object* home = settings.home.get()) home->SetActive(false);
  if (engine::Object* content = settings.popupContent.get()) content->SetActive(true);
  object().SetActive(true);
  phase = Phase::Shown;
  rewarded = false;
  WireButtons();
  _coins = count;
  ShowAmount(count);
  if (engine::Label* total = settings.coinsCounterText.get())
    if (saveSystem) total->SetText(std::to_string(saveSystem->userData.GetCoins()));
  SetupTitle(count);
  if (_coins != 0 && goalCount >= _targetCount) OnShow();
}

void ResultView::SetGoalCount(int count) {
  _targetCount = saveSystem->userData.gameData.targetCount;
  goalCount = count;
}

void ResultView::SetTitle(std::string line) {
  if (engine::Label* label = settings.title.get()) label->SetText(std::move(line));
}

void ResultView::SetupTitle(int) {
  engine::Object* chosen = settings.loseText.get();
  bool lost = _coins == 0 || goalCount < _targetCount || !completed;
  if (!lost && settings.titles.size() == 3) {
    size_t index = _coins >= kThirdTitleCoins ? 2 : _coins >= kSecondTitleCoins ? 1 : 0;
    chosen = settings.titles[index].get();
  }
  for (auto& t : settings.titles)
    if (t) t->SetActive(t.get() == chosen);
  if (engine::Object* lose = settings.loseText.get()) lose->SetActive(lose == chosen);
  engine::PlayInterfaceSound(lost ? "oops" : "coin");
}

engine::Object* ResultView::shownTitle() const {
  for (auto& t : settings.titles)
    if (t && t->activeSelf()) return t.get();
  engine::Object* lose = settings.loseText.get();
  return lose && lose->activeSelf() ? lose : nullptr;
}

void ResultView::WatchRewardeVideo() {
  if (_coins > 0 && adsService) adsService->ShowRewardedAd();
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
  for (engine::Button* b : {settings.restart.get(), settings.getCoins.get(), settings.getDoubleCoins.get()}) {
    if (!b) continue;
    b->OnClick.Clear();
    b->SetInteractable(false);
  }
}

void ResultView::SlideCounterIn() {
  engine::RectTransform* counter = settings.coinsCounter.get();
  if (!counter) return;
  counter->object().SetActive(true);
  // The child's own total comes in, whichever way the coins are collected.
  if (engine::Label* total = settings.coinsCounterText.get())
    if (saveSystem) total->SetText(std::to_string(saveSystem->userData.GetCoins()));
  glm::vec2 home{coinsCounterInitialPosition_.x, counter->anchoredPosition().y};
  engine::tween::AnchorMove(*counter, home, kCounterSlideSeconds).Ease(engine::Ease::OutBack).Owner(object());
}

void ResultView::ShowAmount(int amount) {
  if (engine::Label* label = settings.text.get()) label->SetText(std::to_string(amount));
}

void ResultView::Finish() {
  phase = Phase::Hidden;
  object().SetActive(false);
  ResultGame(completed);
  ExitGame();
}

engine::Routine ResultView::CollectCoins() {
  if (phase == Phase::Collecting) co_return;
  phase = Phase::Collecting;
  DisableControls();
  SlideCounterIn();
  co_await engine::Seconds{kBeforeFlight};
  engine::Image* icon = settings.coinsAnimationSource.get();
  engine::RectTransform* counter = settings.coinsCounter.get();
  if (icon && counter && icon->object().parent())
    foundation::AnimationCollection::Animate(icon->object(), *icon->object().parent(), _coins, icon->transform().position(),
                                             counter->transform().position(), &counter->object(), 0.0f);
  co_await engine::Seconds{kBeforeCredit};
  saveSystem->userData.ChangeCoins(_coins);
  if (engine::Label* total = settings.coinsCounterText.get()) total->SetText(std::to_string(saveSystem->userData.GetCoins()));
  engine::PlayInterfaceSound("coins_paying");
  co_await engine::Seconds{kBeforeLeaving};
  Finish();
}

engine::Routine ResultView::CollectMiniGameCoinsAndExit(engine::Ref<CoinFrame> gameCounter) {
  phase = Phase::Collecting;
  object().SetActive(true);
  if (engine::Object* content = settings.popupContent.get()) content->SetActive(false);
  if (gameCounter) gameCounter->object().SetActive(true);
  SlideCounterIn();
  co_await engine::Seconds{kBeforeGameCounterFlight};
  engine::Image* icon = settings.coinsAnimationSource.get();
  engine::RectTransform* counter = settings.coinsCounter.get();
  int amount = gameCounter ? gameCounter->Coins() : 0;
  if (icon && counter && gameCounter)
    foundation::AnimationCollection::Animate(icon->object(), gameCounter->object(), amount, gameCounter->transform().position(),
                                             counter->transform().position(), &counter->object(), 0.0f);
  co_await engine::Seconds{kBeforeCredit};
  saveSystem->userData.ChangeCoins(amount);
  if (engine::Label* total = settings.coinsCounterText.get()) total->SetText(std::to_string(saveSystem->userData.GetCoins()));
  co_await engine::Seconds{kBeforeLeaving};
  Finish();
}

engine::Routine ResultView::CollectMiniGameCoinsAndExitNoAnimation(int amount) {
  phase = Phase::Collecting;
  object().SetActive(true);
  if (engine::Object* content = settings.popupContent.get()) content->SetActive(false);
  SlideCounterIn();
  engine::Image* icon = settings.coinsAnimationSource.get();
  engine::RectTransform* counter = settings.coinsCounter.get();
  if (icon && counter && icon->object().parent() && _coins > 0)
    foundation::AnimationCollection::Animate(icon->object(), *icon->object().parent(), _coins, icon->transform().position(),
                                             counter->transform().position(), &counter->object(), 0.0f);
  co_await engine::Seconds{kBeforeCredit};
  saveSystem->userData.ChangeCoins(amount);
  if (engine::Label* total = settings.coinsCounterText.get()) total->SetText(std::to_string(saveSystem->userData.GetCoins()));
  co_await engine::Seconds{kBeforeLeaving};
  Finish();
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
