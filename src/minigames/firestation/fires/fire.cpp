/*
 * Water touching the fire starts a routine that fills the bar in small steps, while Tick shrinks
 * the flame to match. When the water leaves, the routine stops but the fill stays, so the next jet
 * carries on from there. A full bar raises OnFireExtinguished, ends smoke and sound, and removes
 * the bar at once and the fire itself after a delay. From then on the empty progress reference
 * marks the fire as out.
 */
#include "minigames/firestation/fires/fire.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "minigames/firestation/firestation_runner.h"

namespace firestation {

engine::Object* Fire::Holder() const {
  if (!settings.progress) return nullptr;
  engine::Object* bar = settings.progress->object().parent();
  // A bar without a parent serves as its own holder.
  return bar ? bar : &settings.progress->object();
}

// Once the bar is gone the fire counts as completely filled.
float Fire::fill() const { return settings.progress ? settings.progress->fillAmount() : 1.0f; }

void Fire::OnSceneStart() {
  if (engine::Object* holder = Holder()) {
    // The bar stands over the fire but apart from it, so the flame's scale never reaches it.
    engine::Object* frame = holder->parent() ? holder->parent() : holder;
    frame->transform().SetPosition(transform().position());
  }
  transform().SetLocalScale(transform().localScale() * engine::Rand().Range(1.0f, 2.0f));
  InitFireSound();
}

void Fire::InitFireSound() {
  engine::Object& o = scene().Create("FireAudioSource");
  o.transform().SetPosition({0.0f, 0.0f, 0.0f});
  o.SetParent(&object(), true);
  auto& source = o.Add<engine::AudioSource>(engine::AudioSource::Settings{.clip = {}, .volume = kVolume, .pitch = 1.0f, .loop = true});
  source.SetClip(FirestationRunner::GetAudioClip("Fire"));
  source.Play();
  audioSource = source;
}

void Fire::Tick() {
  if (!settings.progress) return;
  // The check sees the scale set by the previous tick. A fill of 0.64 gives 0.36, which is still
  // followed; the next step, 0.68, gives 0.32, and there the flame stays.
  if (transform().localScale().x <= kSmallestFollowedScale) return;
  float f = settings.progress->fillAmount();
  transform().SetLocalScale({1.0f - f, 1.0f - f, 1.0f});
}

void Fire::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag("Water")) return;
  engine::log::Info("Enter water = {}", other.object().name());
  StartExtictionFire();
}

void Fire::OnTriggerExit(engine::Collider& other) {
  if (!other.object().CompareTag("Water")) return;
  StopRoutine(tween);
  if (engine::Object* holder = Holder()) holder->SetActive(false);
}

void Fire::StartExtictionFire() {
  if (engine::Object* holder = Holder(); holder && !holder->activeSelf()) holder->SetActive(true);
  tween = StartRoutine(ExtinctionFire());
}

engine::Routine Fire::ExtinctionFire() {
  while (settings.progress && settings.progress->fillAmount() < 1.0f) {
    if (engine::Object* holder = Holder(); !holder->activeSelf()) holder->SetActive(true);
    // An empty bar needs 25 steps of 0.04, one every 0.1 seconds, so about 2.5 seconds of steady
    // water. The min keeps the last step from passing 1.
    settings.progress->SetFillAmount(std::min(1.0f, settings.progress->fillAmount() + kFillStep));
    co_await engine::Seconds(kFillStepSeconds);
  }
  // With the handle cleared, water leaving later no longer refers to this routine.
  tween = {};
  // Listeners run while the fire still exists, since ExtintionTrigger finds it in its list by
  // address.
  OnFireExtinguished();
  if (settings.flame) settings.flame->SetSortingOrder(-500);
  if (settings.smoke) settings.smoke->settings.rate = 0.0f;
  if (audioSource) audioSource->object().Destroy();
  if (engine::Object* holder = Holder()) holder->Destroy();
  // The holder is found through this reference, so it can be cleared only after the holder has
  // been destroyed.
  settings.progress = nullptr;
  // The scene may drop the fire before the delay is over, so the call holds a reference and checks
  // it.
  engine::Ref<engine::Object> self = object();
  engine::tween::DelayedCall(kGoneSeconds, [self] { self.IfAlive([](engine::Object& o) { o.Destroy(); }); });
}

}  // namespace firestation
