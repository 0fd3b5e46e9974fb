#include "foundation/startup/scene/splash_scene.h"

#include <string>
#include <vector>

#include "foundation/scene/scene_pieces.h"
#include "crosspromo/more_apps.h"
#include "engine/physics/physics.h"
#include "engine/render/asset_store.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/audio_scene_data.h"
#include "engine/audio/audio_source.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/backgorund_scene_audio.h"
#include "foundation/audio/scene_mono_installer.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/coloring/user_icons_info.h"
#include "foundation/config/remote_config_wrapper.h"
#include "foundation/services/ad_wrapper.h"
#include "foundation/services/in_app_review.h"
#include "foundation/services/services_initializer.h"
#include "foundation/startup/scene/boot_scene.h"
#include "foundation/startup/splash_animation.h"
#include "foundation/startup/town_scene_loader.h"

namespace foundation {
namespace {

using engine::Object;
using engine::Ref;
using engine::Scene;
using engine::SpriteRenderer;

constexpr int kLetterCount = 10;
// Where things stand on the splash, in world units from the middle of the screen.
// A little under where the sheet shows the word, so the first letter's highest hop stays on screen.
constexpr glm::vec2 kWordFoot{0.0f, 0.85f};
constexpr glm::vec2 kMascotFoot{5.2f, -3.9f};
constexpr float kMascotScale = 1.15f;
constexpr glm::vec2 kCaptionAt{0.0f, 0.25f};
constexpr glm::vec2 kEmblemAt{-5.3f, -3.5f};
// The loading bar sits low in the middle of the screen, in canvas pixels from the bottom.
constexpr float kBarLift = 150.0f;

Ref<SpriteRenderer> AddFaded(Scene& s, std::string name, std::string sprite, int order, glm::vec2 at, float scale = 1.0f) {
  Object& o = AddSprite(s, nullptr, std::move(name), std::move(sprite), "Props", order, at);
  o.transform().SetLocalScale(scale);
  auto* r = o.Get<SpriteRenderer>();
  r->SetColor(r->color().WithAlpha(0.0f));
  return Ref<SpriteRenderer>(*r);
}

/// The letters stand on the word's anchors; the first one hops on a ground of its own.
std::vector<Ref<Object>> AddLetters(Scene& s) {
  engine::SpriteRef word = engine::Assets().FindSprite("brand/logo_word");
  Object& logo = s.Create("Logo");
  std::vector<Ref<Object>> letters;
  for (int i = 0; i < kLetterCount; ++i) {
    std::string n = std::to_string(i);
    glm::vec2 anchor = word ? word->Anchor("letter_" + n).value_or(glm::vec2(0.0f)) : glm::vec2(0.0f);
    Object& letter = AddSprite(s, &logo, "Letter " + n, "brand/logo_letter_" + n, "Props", 10 + i, kWordFoot + anchor);
    letters.emplace_back(letter);
  }

  Object& first = *letters.front();
  glm::vec2 lo, hi;
  if (!first.Get<SpriteRenderer>()->LocalBounds(lo, hi)) lo = hi = glm::vec2(0.0f);
  auto slippery = std::make_shared<engine::PhysicsMaterial2D>(0.0f, 0.0f);
  first.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.freezeRotation = true});
  first.Add<engine::BoxCollider2D>(
      engine::BoxCollider2D::Settings{.size = hi - lo, .offset = (lo + hi) * 0.5f, .material = slippery});

  // Wide enough for the letter's whole way in from beyond the right of the widest screen.
  constexpr float kGroundWidth = 60.0f;
  constexpr float kGroundDepth = 1.0f;
  glm::vec2 foot = glm::vec2(first.transform().position()) + glm::vec2(0.0f, lo.y);
  Object& ground = s.Create("Letter Ground", &logo);
  ground.transform().SetPosition(foot.x + kGroundWidth * 0.5f - 2.0f, foot.y - kGroundDepth * 0.5f);
  ground.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {kGroundWidth, kGroundDepth}, .material = slippery});
  return letters;
}

Ref<engine::ParticleEmitter> AddPuff(Scene& s) {
  Object& o = s.Create("Landing Puff");
  auto& puff = o.Add<engine::ParticleEmitter>(engine::ParticleEmitter::Settings{
      .rate = 0.0f,
      .lifetimeMin = 0.35f,
      .lifetimeMax = 0.65f,
      .speedMin = 1.5f,
      .speedMax = 3.5f,
      .direction = 90.0f,
      .spread = 180.0f,
      .radius = 0.1f,
      .gravity = {0.0f, 0.6f},
      .startSize = 0.7f,
      .endSize = 0.25f,
      .endColor = engine::Color::White().WithAlpha(0.0f),
      .sprite = "brand/splash_puff",
      .maxParticles = 120,
      .playOnStart = false,
      .sortingOrder = 5,
  });
  return Ref<engine::ParticleEmitter>(puff);
}

foundation::SplashAnimation& AddLogo(Scene& s) {
  std::vector<Ref<Object>> letters = AddLetters(s);
  Ref<SpriteRenderer> mascot = AddFaded(s, "Mascot", "brand/logo_mascot", 30, kMascotFoot, kMascotScale);
  Ref<SpriteRenderer> wink = AddFaded(s, "Mascot Wink", "brand/logo_mascot_wink", 31, kMascotFoot, kMascotScale);
  Ref<SpriteRenderer> caption = AddFaded(s, "Caption", "brand/logo_caption", 20, kCaptionAt);
  Ref<SpriteRenderer> emblem = AddFaded(s, "Studio Emblem", "brand/studio_emblem", 20, kEmblemAt);
  Object& director = s.Create("Splash Animation");
  return director.Add<foundation::SplashAnimation>(foundation::SplashAnimation::Settings{
      .letters = std::move(letters),
      .tigerImage = mascot,
      .tigerWinkImage = wink,
      .presentsImage = caption,
      .BriskoImage = emblem,
      .winkSound = Ref<engine::AudioSource>(director.Add<engine::AudioSource>(engine::AudioSource::Settings{.clip = "wink"})),
      .jumpParticleSystem = AddPuff(s),
  });
}

/// The bar that fills while the first playable scene loads; shown once the logo has played.
Object& AddLoader(Scene& s) {
  engine::Canvas& canvas = engine::MakeCanvas(s, "Loader");
  engine::Image& frame = engine::MakeImage(canvas.object(), "ui/loading_bar_frame");
  frame.rect().Place(engine::Anchor::Bottom, {0, kBarLift});
  engine::Image& fill = engine::MakeImage(frame.object(), "ui/loading_bar_fill");
  fill.SetType(engine::ImageType::Filled);
  fill.SetFill(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0.0f);
  canvas.object().Add<foundation::TownSceneLoader>(
      foundation::TownSceneLoader::Settings{.progressImage = engine::Ref<engine::Image>(fill)});
  canvas.object().SetActive(false);
  return canvas.object();
}

/// The run's surviving services start here, once: the configuration fetch, the online core, the
/// review prompt's launch count, the older screens' adverts and sound player.
void AddServices(Scene& s) {
  Object& services = s.Create("Services");
  services.Add<foundation::ServicesInitializer>();
  s.Create("Remote Config").Add<foundation::RemoteConfigWrapper>(
      foundation::RemoteConfigWrapper::Settings{foundation::RemoteConfigWrapper::LoadDefaults()});
  s.Create("In App Review").Add<foundation::InAppReview>();
  s.Create("Ad Wrapper").Add<foundation::AdWrapper>();
  foundation::MakeSoundManager(s);
  foundation::MakeUserIconsInfo(s);
  // Our other apps, offered to grown-ups from the street.
  crosspromo::MakeMoreApps(s);
}

void AddSounds(Scene& s) {
  Object& sounds = s.Create("Sounds");
  auto& table = sounds.Add<foundation::AudioSceneData>();
  sounds.Add<foundation::SceneMonoInstaller>(
      foundation::SceneMonoInstaller::Settings{.audioSceneData = Ref<foundation::AudioSceneData>(table)});
  sounds.Add<foundation::BackgorundSceneAudio>(foundation::BackgorundSceneAudio::Settings{.soundTrack = "splash_jingle"});
}

}  // namespace

void BuildSplash(Scene& s) {
  AddSounds(s);
  AddServices(s);
  AddCamera(s, 0.0f, engine::Color::Hex(kSplashSky));
  AddSprite(s, nullptr, "Backdrop", kSplashBackdrop, "Background", 0, {0, 0});
  foundation::SplashAnimation& logo = AddLogo(s);
  Ref<Object> loader(AddLoader(s));
  // The first place's pictures are read while the logo plays.
  foundation::TownSceneLoader::ReadAheadPictures(foundation::TownSceneLoader::FirstPlayableScene());
  logo.onAnimationComplete.Add(logo, [loader] { loader.IfAlive([](Object& o) { o.SetActive(true); }); });
}

}  // namespace foundation
