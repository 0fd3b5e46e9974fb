/*
 * Moves a coin bubble upwards and turns a press into coins. Blob stops the bubble and starts
 * GetDelay, which waits for the pop, reports the amount through Collect and releases the coins one
 * at a time. The counter rises only as a coin lands, so Collect comes before the coins are
 * counted. BubbleTrigger removes bubbles that reach it, without paying.
 */
#include "minigames/firestation/bubbles/bubble.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/coin_frame.h"

namespace firestation {

// An empty coinSprite keeps the picture the bubble already has.
void Bubble::Init(BonusCoin bonusCoin, minigames::CoinFrame& coinFrame, int sortingOrder) {
  bonus = std::move(bonusCoin);
  frame = coinFrame;
  if (auto* picture = settings.spriteRenderer.get()) {
    if (!bonus.coinSprite.empty()) picture->SetSprite(bonus.coinSprite);
    picture->SetSortingOrder(sortingOrder);
  }
}

void Bubble::Tick() {
  if (!isMoving) return;
  glm::vec3 at = transform().position();
  at.y += settings.speed * engine::Time::delta();
  transform().SetPosition(at);
}

void Bubble::MousePressed() {
  // A press on the interface must not also pop the bubble behind it.
  if (engine::Input::IsPointerOverInterface()) return;
  Blob();
}

void Bubble::Blob() {
  // A bubble pays once, however often it is pressed while it pops.
  if (popped) return;
  popped = true;
  isMoving = false;
  if (auto* animator = settings.animator.get()) animator->SetBool("bubble", true);
  engine::tween::ScaleTo(transform(), transform().localScale() * 1.25f, kPopTime).Ease(engine::Ease::OutBack);
  StartRoutine(GetDelay());
}

engine::Routine Bubble::GetDelay() {
  co_await engine::Seconds{kPopTime};
  Collect(bonus.coin);
  // BubbleGenerator polls this flag on its first bubble, and goes on only once it is set, 0.6 s
  // after the press.
  isBlobed = true;
  if (auto* animator = settings.animator.get()) animator->SetEnabled(false);
  // Only the picture goes now. The object has to last until its coins are out: with three coins it
  // is destroyed 3 * 0.1 s later.
  if (auto* picture = settings.spriteRenderer.get()) picture->SetEnabled(false);
  for (int i = 0; i < bonus.coin; ++i) {
    co_await engine::Seconds{kCoinGap};
    FlyCoin();
  }
  object().Destroy();
}

void Bubble::FlyCoin() {
  if (!settings.coin) return;
  engine::Object& coin = scene().Instantiate(settings.coin, "Bubble Coin");
  coin.transform().SetPosition(transform().position());
  coin.transform().SetRotation(transform().rotation());
  // Without a counter the goal remains the coin's own position, so it shrinks on the spot and adds
  // nothing.
  glm::vec3 goal = coin.transform().position();
  minigames::CoinFrame* counter = frame.get();
  if (counter) {
    // The counter's position is taken as screen coordinates and turned into a world point; z is
    // then set to 0.
    glm::vec3 screen = counter->transform().position();
    if (auto* camera = engine::Camera::main()) goal = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    goal.z = 0.0f;
  }
  // The bubble is destroyed while its coins still fly, so the callback holds handles to the
  // counter and coin and never uses the bubble itself.
  engine::Ref<minigames::CoinFrame> target = frame;
  engine::Ref<engine::Object> flying = coin;
  engine::tween::ScaleTo(coin.transform(), kCoinEndScale, kCoinFlight);
  engine::tween::MoveTo(coin.transform(), goal, kCoinFlight).Owner(coin).OnComplete([target, flying] {
    if (auto* c = target.get()) c->IncreeseCoins(1);
    if (auto* f = flying.get()) f->Destroy();
  });
}

void BubbleTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.object().Get<Bubble>()) other.object().Destroy();
}

}  // namespace firestation
