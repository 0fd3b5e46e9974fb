#pragma once
// The station's builders place pictures from the sheets the same few ways.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace firestation::art {

/// A child placed and scaled in its parent.
inline engine::Object& Child(engine::Object& parent, std::string name, glm::vec2 at, float scale = 1.0f) {
  engine::Object& o = parent.CreateChild(std::move(name));
  o.transform().SetLocalPosition({at.x, at.y, 0.0f});
  o.transform().SetLocalScale(scale);
  return o;
}

/// A child drawing one sprite.
inline engine::SpriteRenderer& Sprite(engine::Object& parent, std::string name, std::string sprite, const char* layer, int order,
                                      glm::vec2 at = {0.0f, 0.0f}, float scale = 1.0f) {
  return Child(parent, std::move(name), at, scale)
      .Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = std::move(sprite), .sortingLayer = layer, .sortingOrder = order});
}

/// A child repeating a sprite sideways over `width` world units from `at`.
inline engine::SpriteRenderer& Strip(engine::Object& parent, std::string name, std::string sprite, const char* layer, int order, glm::vec2 at,
                                     float width, float height) {
  engine::Object& o = Child(parent, std::move(name), {at.x + width / 2, at.y});
  return o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = std::move(sprite),
                                                                        .sortingLayer = layer,
                                                                        .sortingOrder = order,
                                                                        .drawMode = engine::SpriteDrawMode::Tiled,
                                                                        .size = {width, height}});
}

}  // namespace firestation::art
