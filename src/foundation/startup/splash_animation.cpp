/*
 * Brings the logo in through a chain of routines: OnSceneStart parks the letters beyond the view's
 * right edge and works out the first letter's hop, Hops launches and lands it on time, and Letters
 * slides in the others, winks and reports the end. Jump hands over to Letters at the last landing,
 * or OnSceneStart does so directly when there is nothing to hop with. The letters' places go into
 * homes before they are moved, since the later steps bring them back there.
 */
#include "foundation/startup/splash_animation.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace foundation {
namespace {

constexpr float kMascotFadeSeconds = 2.0f;
constexpr int kPuffParticles = 30;
constexpr float kLetterGap = 0.45f;
// Longer than the gap between letters, so a slide is still in its last 0.05 s when the next letter
// starts.
constexpr float kLetterSlideSeconds = 0.5f;
// A small overshoot as each letter arrives in its place.
constexpr float kLetterOvershoot = 0.8f;
// Counted from the start of the last slide: 0.5 s of sliding, then 0.5 s of rest.
constexpr float kAfterLettersSeconds = 1.0f;
constexpr float kCaptionFadeSeconds = 1.0f;
constexpr float kWinkSeconds = 0.5f;
constexpr float kAfterWinkSeconds = 1.0f;

struct Box {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
};

/// What the renderer draws, in the world.
Box WorldBox(const engine::SpriteRenderer& renderer) {
  glm::vec2 lo, hi;
  if (!renderer.LocalBounds(lo, hi)) return {};
  const engine::Transform& t = renderer.transform();
  Box box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  // The object may be turned, so two corners are not enough: a 2 by 2 square turned by 45 degrees
  // has lo and hi on one vertical line, and only the other two give its width of 2.83.
  for (glm::vec2 corner : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)}) {
    glm::vec2 p(t.TransformPoint(glm::vec3(corner, 0.0f)));
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

}  // namespace

void SplashAnimation::OnSceneStart() {
  jumps = 0.0f;
  FadeIn(settings.tigerImage, kMascotFadeSeconds);
  if (settings.letters.empty() || !settings.letters.front()) {
    StartRoutine(Letters());
    return;
  }
  engine::Object& first = *settings.letters.front();
  auto* renderer = first.Get<engine::SpriteRenderer>();
  auto* body = first.Get<engine::Rigidbody2D>();
  engine::Camera* camera = engine::Camera::main();
  Box box = renderer ? WorldBox(*renderer) : Box{};
  float viewRight = camera ? camera->transform().position().x + camera->HalfExtent().x : 0.0f;
  travel = viewRight - box.min.x;

  for (auto& letter : settings.letters) {
    homes.push_back(letter->transform().position());
    letter->transform().SetPosition(letter->transform().position() + glm::vec3(travel, 0.0f, 0.0f));
  }

  if (!body || !body->world()) {
    engine::log::Warning("{}: the first letter has no body to hop with", object().path());
    StartRoutine(Letters());
    return;
  }
  // A jump as high as the letter, slowed or hastened by the body's gravity to the nominal pace.
  float h = box.max.y - box.min.y;
  // Launch speed u reaches height h, and flight is the time up and down. Scaling gravity by scale
  // and both speeds by its root k keeps the height and the distance but divides the time by k.
  // With g 10, h 1.25 and travel 6, u is 5, flight 1 s, step 2, scale 1.5 and k 1.22, so the
  // period is 0.82 s and each hop still covers 2 units.
  float g = glm::length(body->world()->gravity());
  float u = std::sqrt(2.0f * g * h);
  float flight = 2.0f * u / g;
  float step = (travel / FIRST_LETTER_JUMP_STEPS_COUNT) / flight;
  float scale = flight / (FIRST_LETTER_ANIMATION_TIME_SEC / FIRST_LETTER_JUMP_STEPS_COUNT);
  body->SetGravityScale(scale);
  float k = std::sqrt(scale);
  velocity = {-step * k, u * k};
  period = flight / k;
  StartRoutine(Hops());
}

engine::Routine SplashAnimation::Hops() {
  // Each jump is due a whole period after the first, so waiting whole ticks never adds up.
  double start = engine::Time::time();
  // Jump runs four times: three launches, then the call that lands the last hop and returns false.
  for (int n = 1; Jump(); ++n) {
    double due = start + n * static_cast<double>(period);
    co_await engine::WaitUntil{[due] { return engine::Time::time() >= due - 1e-6; }};
  }
}

bool SplashAnimation::Jump() {
  engine::Object& letter = *settings.letters.front();
  auto* body = letter.Get<engine::Rigidbody2D>();
  if (jumps > 0.0f && settings.jumpParticleSystem) {
    settings.jumpParticleSystem->transform().SetPosition(letter.transform().position());
    settings.jumpParticleSystem->Burst(kPuffParticles);
  }
  if (jumps >= FIRST_LETTER_JUMP_STEPS_COUNT) {
    // The third landing is the last: the letter stays put in its place in the word.
    body->SetVelocity({0.0f, 0.0f});
    body->SetPosition(glm::vec2(homes.front()));
    StartRoutine(Letters());
    return false;
  }
  body->SetVelocity(velocity);
  jumps += 1.0f;
  return true;
}

engine::Routine SplashAnimation::Letters() {
  for (size_t i = 1; i < settings.letters.size(); ++i) {
    co_await engine::Seconds{kLetterGap};
    // The gap is waited before this test, so an empty entry leaves a pause and the rest keep their
    // timing.
    if (!settings.letters[i]) continue;
    engine::tween::MoveTo(settings.letters[i]->transform(), homes[i], kLetterSlideSeconds)
        .Ease(engine::Ease::OutBack, kLetterOvershoot);
  }
  co_await engine::Seconds{kAfterLettersSeconds};

  FadeIn(settings.presentsImage, kCaptionFadeSeconds);
  SetAlpha(settings.tigerWinkImage, 1.0f);
  FadeIn(settings.BriskoImage, kCaptionFadeSeconds);
  if (settings.winkSound) settings.winkSound->Play();
  co_await engine::Seconds{kWinkSeconds};
  SetAlpha(settings.tigerWinkImage, 0.0f);
  co_await engine::Seconds{kAfterWinkSeconds};
  onAnimationComplete();
}

// Fades from the picture's present alpha, so one that is already opaque shows no change.
void SplashAnimation::FadeIn(const engine::Ref<engine::SpriteRenderer>& picture, float seconds) {
  if (!picture) return;
  engine::SpriteRenderer& r = *picture;
  engine::tween::To(
      r, [&r] { return r.color().a; }, [&r](float a) { r.SetColor(r.color().WithAlpha(a)); }, 1.0f, seconds);
}

void SplashAnimation::SetAlpha(const engine::Ref<engine::SpriteRenderer>& picture, float alpha) {
  if (picture) picture->SetColor(picture->color().WithAlpha(alpha));
}

}  // namespace foundation
