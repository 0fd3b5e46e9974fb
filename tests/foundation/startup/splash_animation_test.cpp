// The logo's timing on the fixed clock, on a logo of our own letters over a ground.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/core/test_support.h"
#include "engine/core/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/startup/splash_animation.h"

namespace foundation {
namespace {

using engine::Object;
using engine::Ref;
using engine::SpriteRenderer;

constexpr double kTick = engine::kTickSeconds;

// Plays the splash with physics, tweens and offscreen rendering on an engine that the test ticks
// by hand, so every time is measured in game time. The raw pointers and refs below are filled by
// Build and hold good only until the engine is reset.
class SplashAnimationTest : public engine::testing::EngineTest {
 protected:
  // Also called from the test body to get a fresh engine between passes.
  void SetUp() override {
    EngineTest::SetUp();
    engine = std::make_unique<engine::Engine>(engine::testing::ManualSettings());
    auto store = std::make_shared<engine::AssetStore>(std::string(PUDDLEWICK_BUILD_DIR) + "/assets");
    engine->AddSystem<engine::PhysicsSystem>();
    engine->AddSystem<engine::RenderSystem>(
        engine::RenderSettings{.output = engine::RenderSettings::Output::Offscreen, .size = {1280, 720}, .assets = store});
    engine->AddSystem<engine::TweenSystem>();
  }
  void TearDown() override {
    // The engine goes first, while the default asset store and the base fixture are still in
    // place.
    engine.reset();
    engine::AssetStore::SetDefault(nullptr);
    EngineTest::TearDown();
  }

  static Ref<SpriteRenderer> Faded(engine::Scene& s, const char* name) {
    auto& r = s.Create(name).Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = "brand/logo_mascot"});
    r.SetColor(r.color().WithAlpha(0.0f));
    return Ref<SpriteRenderer>(r);
  }

  void Build(int letterCount) {
    engine->RegisterScene("Splash", [this, letterCount](engine::Scene& s) {
      Object& cam = s.Create("Camera");
      cam.SetTag("MainCamera");
      cam.transform().SetLocalPosition({0, 0, -10});
      cam.Add<engine::Camera>();
      std::vector<Ref<Object>> letters;
      for (int i = 0; i < letterCount; ++i) {
        Object& l = s.Create("Letter " + std::to_string(i));
        // Five letters stand at x = -4, -2.4, -0.8, 0.8 and 2.4.
        l.transform().SetPosition(-4.0f + 1.6f * i, 1.0f);
        l.Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = "brand/logo_letter_" + std::to_string(i)});
        letters.emplace_back(l);
      }
      Object& first = *letters.front();
      glm::vec2 lo, hi;
      ASSERT_TRUE(first.Get<SpriteRenderer>()->LocalBounds(lo, hi));
      // Period works out the expected jump time from this height, so the test follows the
      // artwork's size.
      height = hi.y - lo.y;
      auto slippery = std::make_shared<engine::PhysicsMaterial2D>(0.0f, 0.0f);
      first.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.freezeRotation = true});
      first.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = hi - lo, .offset = (lo + hi) * 0.5f, .material = slippery});
      Object& ground = s.Create("Ground");
      // The ground is 1 high, so its top lies at 1 + lo.y, exactly the bottom edge of a letter at
      // y = 1. It spans x from -10 to 50, which covers the whole way in from the right.
      ground.transform().SetPosition(20.0f, 1.0f + lo.y - 0.5f);
      ground.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {60, 1}, .material = slippery});
      // With no steady rate and no play on start, particles come only from bursts the animation
      // asks for, and each burst is gone after 0.3 s.
      auto& puff = s.Create("Puff").Add<engine::ParticleEmitter>(
          engine::ParticleEmitter::Settings{.rate = 0, .lifetimeMin = 0.3f, .lifetimeMax = 0.3f, .playOnStart = false});
      wink = Faded(s, "Wink");
      animation = &s.Create("Logo").Add<SplashAnimation>(SplashAnimation::Settings{
          .letters = letters,
          .tigerImage = Faded(s, "Mascot"),
          .tigerWinkImage = wink,
          .presentsImage = Faded(s, "Caption"),
          .BriskoImage = Faded(s, "Emblem"),
          .jumpParticleSystem = Ref<engine::ParticleEmitter>(puff),
      });
      this->letters = letters;
      this->puff = &puff;
    });
    engine->Start("Splash");
  }

  /// Seconds between jumps from the letter's height alone: a jump as high as the letter, at the
  /// nominal pace of three jumps in two seconds.
  double Period() const {
    // u is the take-off speed that reaches the letter's height and t the full flight, up and down.
    // Scaling gravity by s at the same height divides the flight time by sqrt(s), so the result
    // equals sqrt(t * 2/3). For a height of 1: u = 4.43, t = 0.903, s = 1.354 and the period is
    // about 0.776 s.
    double g = 9.81, u = std::sqrt(2 * g * height), t = 2 * u / g;
    double s = t / (2.0 / 3.0);
    return t / std::sqrt(s);
  }

  std::unique_ptr<engine::Engine> engine;
  SplashAnimation* animation = nullptr;
  engine::ParticleEmitter* puff = nullptr;
  Ref<SpriteRenderer> wink;
  std::vector<Ref<Object>> letters;
  float height = 0.0f;
};

// Times are in seconds from the first jump; -1 means not seen yet.
struct Timeline {
  std::vector<double> puffs;
  std::vector<double> letterStarts;  // from the second letter on
  std::vector<glm::vec2> landings;   // where the first letter is at each puff
  double wink = -1, unwink = -1, done = -1;
};

TEST_F(SplashAnimationTest, TheLettersHopAndGlideInOnTimeAndTheAnimationSaysWhenItIsDone) {
  // A single letter covers the case where nothing glides in after the jumps.
  for (int count : {5, 1}) {
    Build(count);
    std::vector<glm::vec3> homes;
    // Taken before the first tick, because starting the animation moves the letters away from
    // these places.
    for (auto& l : letters) homes.push_back(l->transform().position());
    engine->Tick();  // the scene starts: the first jump
    const double start = engine->gameTime();
    float travel = animation->cameraWidth();
    // 9.6 is half the width of a 16:9 view 10.8 units high. With a sprite whose left edge is at
    // -0.5, the distance would be 9.6 + 4 + 0.5 = 14.1.
    EXPECT_NEAR(travel, 9.6f - (-4.0f + letters.front()->Get<SpriteRenderer>()->sprite()->min().x), 1e-3f)
        << "from the first letter's left edge to the right of a 16:9 view";

    Timeline line;
    animation->onAnimationComplete.Add([&] { line.done = engine->gameTime() - start; });
    std::vector<float> lastX(letters.size(), 0.0f);
    for (size_t i = 0; i < letters.size(); ++i) lastX[i] = letters[i]->transform().position().x;
    size_t particles = 0;
    // The 30 s cap ends the loop if the completion event never comes.
    while (line.done < 0 && engine->gameTime() - start < 30) {
      engine->Tick();
      double t = engine->gameTime() - start;
      // A landing shows as at least 30 more particles within one tick. The baseline is renewed
      // every tick, so one burst is not counted twice and dying particles do not hide the next.
      if (puff->particleCount() >= particles + 30) {
        line.puffs.push_back(t);
        line.landings.emplace_back(letters.front()->transform().position());
      }
      particles = puff->particleCount();
      for (size_t i = 1; i < letters.size(); ++i) {
        float x = letters[i]->transform().position().x;
        // The size check records only a letter's first movement, and relies on the letters setting
        // off in order. The movement is seen at the end of its tick, so one tick is taken off.
        if (x != lastX[i] && line.letterStarts.size() < i) line.letterStarts.push_back(t - kTick);
        lastX[i] = x;
      }
      if (line.wink < 0 && wink->color().a == 1.0f) line.wink = t;
      if (line.wink >= 0 && line.unwink < 0 && wink->color().a == 0.0f) line.unwink = t;
    }

    const double p = Period();
    EXPECT_NEAR(animation->jumpPeriod(), p, 1e-4);
    ASSERT_EQ(line.puffs.size(), 3u) << "no puff on the first jump, one at each landing";
    // The distance still to go after the three landings is 2/3, 1/3 and 0 of the travel.
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(line.puffs[k], (k + 1) * p, kTick + 1e-6) << "landing " << k + 1;
      // Each hop carries the letter a third of the way home (give or take the physics steps).
      EXPECT_NEAR(line.landings[k].x, homes[0].x + travel * (2 - k) / 3.0f, 0.2f) << "landing " << k + 1;
      EXPECT_NEAR(line.landings[k].y, homes[0].y, 0.05f) << "landing " << k + 1;
    }
    const double last = 3 * p;
    ASSERT_EQ(line.letterStarts.size(), static_cast<size_t>(count - 1));
    // Five letters set off 0.45, 0.9, 1.35 and 1.8 s after the last landing. The wink then comes
    // at 2.8 s and the end at 4.3 s; with one letter these are 1.0 s and 2.5 s.
    for (int i = 1; i < count; ++i) EXPECT_NEAR(line.letterStarts[i - 1], last + 0.45 * i, 2 * kTick) << "letter " << i;
    EXPECT_NEAR(line.wink, last + 0.45 * (count - 1) + 1.0, 2 * kTick);
    EXPECT_NEAR(line.unwink - line.wink, 0.5, kTick);
    EXPECT_NEAR(line.done, last + 0.45 * (count - 1) + 2.5, 2 * kTick);

    // The first letter stopped at its third landing, and every letter stands in its place.
    engine->RunSeconds(1.0);
    for (size_t i = 0; i < letters.size(); ++i) {
      EXPECT_NEAR(letters[i]->transform().position().x, homes[i].x, 1e-3f) << "letter " << i;
      EXPECT_NEAR(letters[i]->transform().position().y, homes[i].y, 0.02f) << "letter " << i;
    }
    EXPECT_NEAR(glm::length(letters.front()->Get<engine::Rigidbody2D>()->velocity()), 0.0f, 1e-3f);
    // Build registers the Splash scene anew, so each pass needs its own engine; TearDown drops the
    // one left after the last pass.
    engine.reset();
    SetUp();
  }
}

}  // namespace
}  // namespace foundation
