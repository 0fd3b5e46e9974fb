// The particle emitter: rate, lifetime, bursts, gravity, size and colour over life, and the
// seeded generator.
#include "render_test_support.h"

#include "engine/render/particle_emitter.h"

namespace engine::testing {
namespace {

using Particles = RenderTest;

// At 30 a second, a quarter second gives 7.5 births, and the tolerance of 1 allows for whole
// particles. After 1.25 s the count has levelled off at rate times lifetime, 30 * 0.5 = 15.
TEST_F(Particles, AreBornAtTheirRateAndDieAtTheEndOfTheirLife) {
  Object& o = scene().Create("Sparkles");
  auto& emitter = o.Add<ParticleEmitter>(ParticleEmitter::Settings{.rate = 30, .lifetimeMin = 0.5f, .lifetimeMax = 0.5f});
  engine->RunSeconds(0.25);
  EXPECT_NEAR(static_cast<double>(emitter.particleCount()), 30 * 0.25, 1.0);
  engine->RunSeconds(1.0);
  EXPECT_NEAR(static_cast<double>(emitter.particleCount()), 30 * 0.5, 1.0) << "as many die as are born";
  // Stop ends the births but lets the living age on, so 0.51 s, just over one lifetime, empties
  // the emitter. A burst still works afterwards and shows at once, without a tick.
  emitter.Stop();
  engine->RunSeconds(0.51);
  EXPECT_EQ(emitter.particleCount(), 0u);
  emitter.Burst(500);
  EXPECT_EQ(emitter.particleCount(), 200u) << "never more than maxParticles";
}

TEST_F(Particles, FlyInTheirConeAndFall) {
  Object& o = scene().Create("Fountain");
  o.transform().SetPosition({1, 1, 0});
  auto& emitter = o.Add<ParticleEmitter>(ParticleEmitter::Settings{
      .rate = 0, .lifetimeMin = 10, .lifetimeMax = 10, .speedMin = 2, .speedMax = 3, .direction = 0, .spread = 20,
      .gravity = {0, -4}});
  emitter.Burst(50);
  engine->RunSeconds(0.5);
  for (const auto& p : emitter.alive()) {
    glm::vec2 d = glm::vec2(p.position) - glm::vec2(1, 1);
    // The spread is the whole angle of the cone, so a particle leaves at most 10 degrees off the x
    // axis. The slowest at the edge covers 2 * 0.5 * cos(10) = 0.985 and the fastest along the
    // axis 1.5; gravity has no x part to change that.
    EXPECT_GT(d.x, 2 * 0.5 * std::cos(glm::radians(10.0f)) - 1e-3f);
    EXPECT_LT(d.x, 3 * 0.5 + 1e-3f);
    // The steepest, fastest particle starts upwards at 3 * sin(10) = 0.52 and loses 4 * 0.5 = 2 in
    // half a second. Using 0.49 s leaves 0.04 of slack.
    EXPECT_LT(p.velocity.y, 3 * std::sin(glm::radians(10.0f)) - 4 * 0.49f);
  }
}

TEST_F(Particles, TheSameSeedMakesTheSameParticles) {
  auto run = [&] {
    Object& o = scene().Create("Puff");
    auto& emitter = o.Add<ParticleEmitter>(ParticleEmitter::Settings{.rate = 20, .spread = 90, .radius = 0.5f});
    engine->RunSeconds(0.5);
    std::vector<glm::vec3> where;
    for (const auto& p : emitter.alive()) where.push_back(p.position);
    // The emitter must go before the next run, or it would keep drawing from the engine's shared
    // generator; the positions are copied out by then.
    o.DestroyImmediate();
    return where;
  };
  engine->random().Seed(42);
  auto first = run();
  // The first run has used up numbers, so the generator is seeded again to start from the same
  // point.
  engine->random().Seed(42);
  auto second = run();
  engine->random().Seed(43);
  auto other = run();
  // Two empty lists would compare equal and prove nothing.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
}

TEST_F(Particles, ShrinkAndFadeOverTheirLife) {
  AddCamera();
  Object& o = scene().Create("Dots");
  auto& emitter = o.Add<ParticleEmitter>(ParticleEmitter::Settings{
      .rate = 0, .lifetimeMin = 1, .lifetimeMax = 1, .speedMin = 0, .speedMax = 0, .gravity = {0, 0},
      .startSize = 2, .endSize = 1, .startColor = Color::White(), .endColor = Color::White().WithAlpha(0)});
  emitter.Burst(1);
  auto litWidth = [&] {
    PixelImage shot = render->ReadPixels();
    int n = 0;
    // Counts the lit pixels of the row through the dot's centre. The faint rim stays at or below
    // 20, which is why the widths expected below are 0.85 of the full size.
    for (int x = 0; x < kWidth; ++x) n += shot.Get(x, 30).r > 20;
    return std::pair{n, static_cast<int>(shot.Get(40, 30).r)};
  };
  // Taken before any tick, at age zero. Half a life later the size is halfway from 2 to 1, so 1.5
  // units or 15 pixels, and the alpha is one half, so white over black reads about 128.
  auto [bornWidth, bornCentre] = litWidth();
  engine->RunSeconds(0.5);
  auto [oldWidth, oldCentre] = litWidth();
  EXPECT_NEAR(bornWidth, 20 * 0.85, 3) << "a soft dot two units wide";
  EXPECT_NEAR(oldWidth, 15 * 0.85, 3);
  EXPECT_EQ(bornCentre, 255);
  EXPECT_NEAR(oldCentre, 128, 3);
}

}  // namespace
}  // namespace engine::testing
