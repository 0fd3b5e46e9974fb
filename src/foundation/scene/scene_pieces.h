#pragma once
// The few pieces every scene builder puts together: a picture in the world, a picture repeated
// along a stretch, and the main camera.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace foundation {

engine::Object& AddSprite(engine::Scene& s, engine::Object* parent, std::string name, std::string sprite, const char* layer,
                          int order, glm::vec2 at);
/// A picture repeated sideways (wallpaper, a road) over `size` world units.
engine::Object& AddTiled(engine::Scene& s, engine::Object* parent, std::string name, std::string sprite, const char* layer,
                         int order, glm::vec2 at, glm::vec2 size);
/// The main camera, orthographic over the 1080-pixel-high screen, centred on x.
engine::Camera& AddCamera(engine::Scene& s, float x = 0.0f, engine::Color background = engine::Color::Hex(0x8FD8F5));

/// A picture on an object that has none yet.
engine::SpriteRenderer& Picture(engine::Object& o, std::string sprite, const char* layer, int order);

/// A child object placed and scaled in its parent.
engine::Object& Child(engine::Object& parent, std::string name, glm::vec2 at, float scale = 1.0f);

}  // namespace foundation
