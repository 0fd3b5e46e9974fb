#pragma once
// A small particle emitter: sparkles on a success, puffs from an exhaust, splashes. Particles are
// born at `rate` a second (or in bursts), fly at a speed within a cone, fall with gravity, and
// change size and colour over their life. It moves on the game clock in Tick and draws from the
// seeded generator, so the same run gives the same particles; drawing changes nothing.
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

class ParticleEmitter : public Drawable {
 public:
  struct Settings {
    /// Particles a second while playing.
    float rate = 10.0f;
    /// Seconds, each particle drawn between min and max.
    float lifetimeMin = 1.0f;
    float lifetimeMax = 1.0f;
    /// World units a second.
    float speedMin = 1.0f;
    float speedMax = 1.0f;
    /// The cone's middle in degrees (90: up) and its full width.
    float direction = 90.0f;
    float spread = 30.0f;
    /// Particles are born anywhere within this radius of the emitter.
    float radius = 0.0f;
    glm::vec2 gravity{0.0f, -2.0f};
    /// Width of a particle in world units at birth and at death.
    float startSize = 0.2f;
    float endSize = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    /// "sheet/id"; empty: a soft round dot.
    std::string sprite{};
    int maxParticles = 200;
    /// Born particles stay where they were born when the emitter moves (false: they move with it).
    bool worldSpace = true;
    bool playOnStart = true;
    std::string sortingLayer = "Effects";
    int sortingOrder = 0;
  };

  struct Particle {
    glm::vec3 position{0.0f};
    glm::vec2 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
  };

  ParticleEmitter() : ParticleEmitter(Settings{}) {}
  explicit ParticleEmitter(Settings s);

  Settings settings;

  void Play() { playing = true; }
  /// Stops making new ones; those alive fly on.
  void Stop() { playing = false; }
  bool isPlaying() const { return playing; }
  /// Makes `count` particles at once.
  void Burst(int count);
  void ClearParticles() { particles.clear(); }
  size_t particleCount() const { return particles.size(); }
  const std::vector<Particle>& alive() const { return particles; }

 private:
  void OnSceneStart() override;
  void Tick() override;
  bool WorldBounds(Bounds& out) const override;
  void Emit(DrawList& list) const override;
  void Spawn();
  glm::vec3 ToWorld(glm::vec3 p) const;

  std::vector<Particle> particles;
  float debt = 0.0f;
  bool playing = false;
  mutable SpriteRef look;
  mutable bool looked = false;
};

}  // namespace engine
