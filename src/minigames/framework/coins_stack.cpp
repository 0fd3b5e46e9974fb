/*
 * Launches a stack's coins at a counter through one routine and a tween per coin. StartMoveTo
 * fixes the destination once; MoveCoins waits, then starts the flights a small gap apart, so they
 * overlap. Each landing plays the collect sound, adds to the counter and hides its coin. The stack
 * hides itself at the end of the routine.
 */
#include "minigames/framework/coins_stack.h"

#include "engine/animation/armature.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/coin_frame.h"

namespace minigames {

void CoinsStack::StartMoveTo(CoinsType, CoinFrame& targetCoin, int additionPerObject) {
  glm::vec3 destination = targetCoin.transform().position();
  if (settings.coinsType == CoinsType::World) {
    // The counter sits on the screen; the coins fly in the world to the point under it.
    if (engine::Camera* camera = engine::FindObjectOfType<engine::Camera>()) {
      destination = camera->ScreenToWorldPoint(destination);
    }
  }
  StartRoutine(MoveCoins(destination, targetCoin, additionPerObject));
}

// The counter is held as a handle, since it can go away during the flights; coins then land
// without adding anything.
engine::Routine CoinsStack::MoveCoins(glm::vec3 destination, engine::Ref<CoinFrame> targetCoin, int additionPerObject) {
  co_await engine::Seconds{kWaitBeforeFlight};
  for (size_t i = 0; i < settings.coins.size(); ++i) {
    engine::Object* coin = settings.coins[i].get();
    if (!coin) continue;
    // A coin that spins while it waits stops spinning to fly.
    if (auto* armature = coin->GetInChildren<engine::Armature>(true)) armature->SetEnabled(false);
    if (auto* animator = coin->GetInChildren<engine::Animator>(true)) animator->SetEnabled(false);
    bool last = i + 1 == settings.coins.size();
    engine::Ref<engine::Object> flying = *coin;
    engine::tween::MoveTo(coin->transform(), destination, kFlightSeconds).Owner(object()).OnComplete(
        [this, flying, targetCoin, additionPerObject, last] {
          PlayCoinCollectSound(0.0f, false);
          if (targetCoin) targetCoin->IncreeseCoins(additionPerObject);
          if (flying) flying->SetActive(false);
          if (last) CompleteMoving();
        });
    co_await engine::Seconds{kGapBetweenCoins};
  }
  // The gap after the last launch has already used 0.01 of that coin's 0.6 seconds, so 0.59 remain
  // before the stack may be hidden. An empty stack had no such gap and waits the full 0.6.
  co_await engine::Seconds{settings.coins.empty() ? kFlightSeconds : kFlightSeconds - kGapBetweenCoins};
  object().SetActive(false);
}

void CoinsStack::PlayCoinShowSound(float delay, bool loop) { PlayClip(settings.coinsShowSound, delay, loop); }
void CoinsStack::PlayCoinCollectSound(float delay, bool loop) { PlayClip(settings.coinCollectSound, delay, loop); }

void CoinsStack::PlayClip(const engine::ClipRef& clip, float delay, bool loop) {
  // The service is looked up on first use and kept; while none is found, each call looks again and
  // plays nothing.
  if (!audioService) {
    if (auto* found = engine::FindObjectOfType<foundation::AudioService>(true)) audioService = *found;
  }
  if (audioService && clip) audioService->PlaySound(clip, delay, loop);
}

}  // namespace minigames
