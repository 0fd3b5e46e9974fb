/*
 * Supplies the looks and scenery that the rescues are assembled from. Looks are templates paired
 * with a name: the lambdas capture their settings by value and build the rig only when a view is
 * instantiated, while ShuffledWithout works on the names alone. The scenery helpers add sprites
 * straight away under the object they are given, and HintPoint turns a world place into a screen
 * point through the main camera.
 */
#include "minigames/firestation/helicopter/rescue_pieces.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "characters/views/character_sprite_resolver.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/firestation/runner/runner_builder.h"

namespace firestation {

namespace {

// Rig characters are keyed by the friend's name in lower case. The cast to unsigned char matters
// because tolower is undefined for negative values.
std::string RigCharacter(foundation::CharactersName who) {
  std::string id(foundation::Name(who));
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

constexpr int kShadowOrder = -100;
// The cast's slots that clothes go in.
constexpr const char* kGarmentSlots[] = {"hat",          "outfit_body",   "outfit_sleeve_l", "outfit_sleeve_r", "outfit_leg_l",
                                         "outfit_leg_r", "outfit_cuff_l", "outfit_cuff_r",   "shoe_l",          "shoe_r"};
constexpr float kWaveHeight = 0.6f;
// The sky picture is as wide as the widest screen; clouds drift at three heights, this far apart.
constexpr float kSkyWidth = 25.2f;
constexpr float kCloudGap = 9.0f;
constexpr float kCloudHeights[] = {3.6f, 2.4f, 4.2f};

}  // namespace

// Every look draws its key before anyone is left out, so the number of random draws depends only
// on the list's size, not on who is playing. Equal keys keep their incoming order.
std::vector<CharacterLook> ShuffledWithout(std::vector<CharacterLook> looks, foundation::CharactersName playing) {
  std::vector<std::pair<uint64_t, CharacterLook>> keyed;
  for (auto& look : looks) keyed.emplace_back(engine::Rand().Next() >> 1, std::move(look));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string left(foundation::Name(playing));
  std::vector<CharacterLook> out;
  for (auto& [key, look] : keyed) {
    // The match is by substring, so a look called after the friend with " Look" added is still
    // caught. An empty name is found in every string and would drop the whole list, hence the
    // first test.
    if (!left.empty() && look.name.find(left) != std::string::npos) continue;
    out.push_back(std::move(look));
  }
  return out;
}

CharacterLook RescuedLook(foundation::CharactersName who, const std::string& sortingLayer) {
  // ShuffledWithout searches this string for the friend's name, so the name must stay in it.
  std::string name = std::string(foundation::Name(who)) + " Look";
  return {name, [who, sortingLayer](engine::Object& view) {
            engine::Object& shadow = view.CreateChild("Contact Shadow");
            shadow.Add<engine::SpriteRenderer>(
                engine::SpriteRenderer::Settings{.sprite = "cast/shadow_soft", .sortingLayer = sortingLayer, .sortingOrder = kShadowOrder});
            view.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = RigCharacter(who), .sortingLayer = sortingLayer});
            view.Add<engine::Animator>(engine::Animator::Settings{.controller = "rescued"});
          }};
}

engine::Template CrewLook(foundation::CharactersName who, const std::string& sortingLayer, int order) {
  return [who, sortingLayer, order](engine::Object& view) {
    view.Add<engine::Rig>(
        engine::Rig::Settings{.rig = "cast", .character = RigCharacter(who), .sortingLayer = sortingLayer, .order = order});
  };
}

void WearLabel(engine::Object& view, const std::string& label) {
  // A view with a resolver is left entirely to it; the slots are set directly only when there is
  // none and the rig is ready.
  if (auto* resolver = view.Get<characters::CharacterSpriteResolver>()) {
    resolver->SetAll(label);
    return;
  }
  auto* rig = view.Get<engine::Rig>();
  if (!rig || !rig->ready()) return;
  for (const char* slot : kGarmentSlots) rig->ShowSprite(slot, label);
}

std::vector<CharacterLook> RescuedLooks(const std::string& sortingLayer) {
  std::vector<CharacterLook> out;
  // Counts from zero up to None, so None must stay the last value of the enum and the values
  // before it must have no gaps.
  for (int i = 0; i < static_cast<int>(foundation::CharactersName::None); ++i) {
    out.push_back(RescuedLook(static_cast<foundation::CharactersName>(i), sortingLayer));
  }
  return out;
}

glm::vec3 HintPoint(engine::Object& o) {
  glm::vec3 world = o.transform().position();
  if (auto* area = o.Get<engine::Collider>()) {
    engine::Bounds2D b = area->bounds();
    // An empty tap area has no useful middle, so the object's own position is kept. Otherwise an
    // area from x 2 to 6 gives x 4, with the object's z.
    if (!b.empty) world = {(b.min + b.max) * 0.5f, world.z};
  }
  engine::Camera* camera = engine::Camera::main();
  // Without a main camera the result is still in world units, not screen ones.
  if (!camera) return world;
  glm::vec3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y, 0.0f};
}

engine::SpriteRenderer& Picture(engine::Object& o, std::string sprite, const char* layer, int order) {
  return o.Add<engine::SpriteRenderer>(
      engine::SpriteRenderer::Settings{.sprite = std::move(sprite), .sortingLayer = layer, .sortingOrder = order});
}

engine::SpriteRenderer& WaveStrip(engine::Object& parent, const char* layer, int order, glm::vec2 from, float width) {
  engine::Object& o = parent.CreateChild("Waves");
  o.transform().SetLocalPosition({from.x, from.y, 0.0f});
  // Tiled drawing repeats the wave picture over the width instead of stretching it.
  return o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "firestation/fs_wave",
                                                                        .sortingLayer = layer,
                                                                        .sortingOrder = order,
                                                                        .drawMode = engine::SpriteDrawMode::Tiled,
                                                                        .size = {width, kWaveHeight}});
}

void Sky(engine::Object& parent, float from, float width) {
  engine::Object& sky = parent.CreateChild("Sky");
  // Placed at the middle of the stretch and scaled in x only: a width of 50.4 gives a scale of 2,
  // with the height unchanged.
  sky.transform().SetLocalPosition({from + width * 0.5f, 0.0f, 0.0f});
  sky.transform().SetLocalScale({width / kSkyWidth, 1.0f, 1.0f});
  sky.Add<engine::SpriteRenderer>(
      engine::SpriteRenderer::Settings{.sprite = "town/sky", .sortingLayer = "Background", .sortingOrder = -10});
  const char* clouds[] = {"town/cloud_1", "town/cloud_2", "town/cloud_3"};
  int n = 0;
  // The first cloud stands half a gap in. From 0 over 25.2 they land at 4.5, 13.5 and 22.5, at
  // heights 3.6, 2.4 and 4.2; a stretch of 4.5 or less gets none.
  for (float x = from + kCloudGap * 0.5f; x < from + width; x += kCloudGap, ++n) {
    engine::Object& cloud = parent.CreateChild("Cloud");
    cloud.transform().SetLocalPosition({x, kCloudHeights[n % 3], 0.0f});
    cloud.Add<engine::SpriteRenderer>(
        engine::SpriteRenderer::Settings{.sprite = clouds[n % 3], .sortingLayer = "Background", .sortingOrder = -9});
  }
}

engine::Object& DefaultPositioner(engine::Object& parent) {
  engine::Object& o = parent.CreateChild("Positioner");
  // Sets the world position, so the place is the same wherever the parent stands.
  o.transform().SetPosition({kFinishViewX, 0.0f, 0.0f});
  return o;
}

}  // namespace firestation
