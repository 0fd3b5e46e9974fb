#include "engine/runtime/advert_card.h"

#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/asset_store.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/services/adverts.h"
#include "engine/services/services_system.h"

namespace engine {
namespace {

// Overlay units are logical screen pixels; a sheet sprite's world unit is its pixelsPerUnit pixels
// of the sheet as drawn, however small its pages were baked.
glm::mat4 Place(glm::vec2 at, const Sprite& s, float scale = 1.0f) {
  return glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(at, 0.0f)), glm::vec3(s.pixelsPerUnit / s.bakeScale * scale));
}

void DrawSprite(DrawList& list, const char* name, glm::vec2 at, float scale = 1.0f, Color color = Color::White()) {
  if (SpriteRef s = Assets().FindSprite(name)) list.AddSprite(*s, Place(at, *s, scale), color);
}

void DrawCard(DrawList& list, AdCard card, float progress) {
  // Over everything, the interface's overlay canvases and popups included.
  SortKey top;
  top.parts[0] = {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0.0f, 0};
  list.Begin(top);
  glm::vec2 screen = Screen::size();
  glm::vec2 centre = screen * 0.5f;
  Color dim = Color::Hex(0x3B2C4A);
  dim.a = 0.55f;
  list.AddQuad(nullptr, {glm::vec3(0, 0, 0), glm::vec3(screen.x, 0, 0), glm::vec3(screen.x, screen.y, 0), glm::vec3(0, screen.y, 0)},
               {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}, dim);
  // The card arrives with a small overshoot in its first fifth of a second.
  float grow = std::min(1.0f, progress * 15.0f);
  float pop = 1.0f + 0.08f * std::sin(grow * 3.14159f);
  float scale = grow * pop;
  DrawSprite(list, "brand/ad_card_panel", centre, scale);
  DrawSprite(list, card == AdCard::Rewarded ? "brand/ad_card_picture_garage" : "brand/ad_card_picture_town",
             centre + glm::vec2(0, 4) * scale, scale);
  glm::vec2 ring = centre + glm::vec2(452, 302) * scale;
  DrawSprite(list, "brand/ad_countdown_ring_back", ring, scale);
  // What is left of the wait, as an arc that shrinks clockwise from the top.
  float left = 1.0f - std::clamp(progress, 0.0f, 1.0f);
  if (left > 0.0f) {
    std::vector<glm::vec3> arc;
    int steps = std::max(2, static_cast<int>(64 * left));
    for (int i = 0; i <= steps; ++i) {
      float a = 3.14159265f * 0.5f - 2.0f * 3.14159265f * (1.0f - left) - 2.0f * 3.14159265f * left * static_cast<float>(i) / static_cast<float>(steps);
      arc.emplace_back(ring.x + std::cos(a) * 52.0f * scale, ring.y + std::sin(a) * 52.0f * scale, 0.0f);
    }
    list.AddLine(arc, 16.0f * scale, Color::Hex(0x6FD6B0));
  }
  if (card == AdCard::Rewarded && progress > 0.85f) {
    float burst = std::min(1.0f, (progress - 0.85f) / 0.15f);
    DrawSprite(list, "brand/ad_reward_badge", centre, scale * (0.6f + 0.5f * burst));
  }
}

}  // namespace

void ShowAdvertCards(RenderSystem& render, ServicesSystem& services) {
  ServicesSystem* s = &services;
  render.AddOverlay([s](DrawList& list) {
    AdCard card = s->adverts().showing();
    if (card != AdCard::None) DrawCard(list, card, s->adverts().cardProgress());
  });
}

}  // namespace engine
