/*
 * Simulates short-lived particles and draws each as a sprite. Tick ages and moves the living,
 * removes the expired and then spawns new ones, while Emit only works out size and colour from
 * age. Positions are stored in world or local space according to settings.worldSpace, and ToWorld
 * settles the difference for bounds and drawing.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/asset_store.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The default particle: a soft white dot, made once.
SpriteRef Dot() {
  static SpriteRef dot = [] {
    constexpr int kSize = 64;
    PixelImage image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(kSize * 0.5f)) / (kSize * 0.5f);
        // Opaque out to two thirds of the radius, then fading to nothing at the edge: d = 0.8
        // gives 0.6.
        float a = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
        image.Set(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(a * 255.0f))});
      }
    }
    auto texture = Texture::FromImage(image);
    auto s = Sprite::FromTexture(texture, {0, 0, kSize, kSize}, {kSize * 0.5f, kSize * 0.5f}, static_cast<float>(kSize));
    return s;
  }();
  return dot;
}

}  // namespace

ParticleEmitter::ParticleEmitter(Settings s)
    : Drawable(s.sortingLayer, s.sortingOrder, MaskInteraction::None), settings(std::move(s)) {}

void ParticleEmitter::OnSceneStart() {
  if (settings.playOnStart) playing = true;
}

void ParticleEmitter::Burst(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::Spawn() {
  // At the limit nothing is made, so a Burst may yield fewer than asked.
  if (static_cast<int>(particles.size()) >= settings.maxParticles) return;
  // The draws below share one generator; changing their number or order changes what later draws
  // give.
  Random& rng = Rand();
  Particle p;
  // A direction of 90 and a spread of 30 give 75 to 105 degrees.
  float angle = glm::radians(settings.direction + rng.Range(-0.5f, 0.5f) * settings.spread);
  float speed = rng.Range(settings.speedMin, settings.speedMax);
  p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
  // Kept above zero because Emit divides by it.
  p.lifetime = std::max(rng.Range(settings.lifetimeMin, settings.lifetimeMax), 1e-3f);
  glm::vec3 at(0.0f);
  if (settings.radius > 0) {
    float a = rng.Range(0.0f, 6.2831853f);
    // The root spreads births evenly over the disc; without it they would crowd the centre.
    float r = settings.radius * std::sqrt(rng.Value());
    at = {std::cos(a) * r, std::sin(a) * r, 0.0f};
  }
  // World-space births take only the emitter's position, not its rotation or scale.
  p.position = settings.worldSpace ? transform().position() + at : at;
  particles.push_back(p);
}

void ParticleEmitter::Tick() {
  float dt = Time::delta();
  for (Particle& p : particles) {
    p.age += dt;
    p.velocity += settings.gravity * dt;
    p.position += glm::vec3(p.velocity * dt, 0.0f);
  }
  // Removing before spawning frees places under maxParticles.
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing) return;
  // Carries fractions between ticks: rate 10 at 0.016 s adds 0.16, so the seventh tick spawns one
  // and keeps 0.12.
  debt += settings.rate * dt;
  while (debt >= 1.0f) {
    debt -= 1.0f;
    Spawn();
  }
}

glm::vec3 ParticleEmitter::ToWorld(glm::vec3 p) const {
  return settings.worldSpace ? p : glm::vec3(transform().localToWorld() * glm::vec4(p, 1.0f));
}

bool ParticleEmitter::WorldBounds(Bounds& out) const {
  if (particles.empty()) return false;
  out = {};
  for (const Particle& p : particles) out.Add(ToWorld(p.position));
  // The box so far holds only the centres, so it grows by the larger size.
  out.Grow(std::max(settings.startSize, settings.endSize));
  return true;
}

void ParticleEmitter::Emit(DrawList& list) const {
  if (!looked) {
    looked = true;
    // Kept after the first draw, so a later change to settings.sprite is not picked up.
    look = settings.sprite.empty() ? Dot() : Assets().FindSprite(settings.sprite);
  }
  if (!look) return;
  for (const Particle& p : particles) {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    float size = settings.startSize + (settings.endSize - settings.startSize) * t;
    if (size <= 0) continue;
    // Scales by the sprite's width; its height follows in proportion.
    float scale = size / std::max(look->size().x, 1e-6f);
    glm::mat4 m(scale);
    // Replacing the whole column also sets w back to 1, which the scaled diagonal had changed.
    m[3] = glm::vec4(ToWorld(p.position), 1.0f);
    list.AddSprite(*look, m, Lerp(settings.startColor, settings.endColor, t));
  }
}

}  // namespace engine
