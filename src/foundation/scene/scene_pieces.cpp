/*
 * Builds the small scene parts that larger builders combine. The functions that take a scene
 * create a new object, place it relative to its parent and then give it its component, while the
 * last two work on an object the caller already has. What comes back is the object or the
 * component, so the caller can go on adding to it or adjusting it.
 */
#include "foundation/scene/scene_pieces.h"

#include "engine/render/sprite_renderer.h"

namespace foundation {

engine::Object& AddSprite(engine::Scene& s, engine::Object* parent, std::string name, std::string sprite, const char* layer,
                          int order, glm::vec2 at) {
  engine::Object& o = s.Create(std::move(name), parent);
  o.transform().SetLocalPosition(at.x, at.y);
  o.Add<engine::SpriteRenderer>(
      engine::SpriteRenderer::Settings{.sprite = std::move(sprite), .sortingLayer = layer, .sortingOrder = order});
  return o;
}

engine::Object& AddTiled(engine::Scene& s, engine::Object* parent, std::string name, std::string sprite, const char* layer,
                         int order, glm::vec2 at, glm::vec2 size) {
  engine::Object& o = s.Create(std::move(name), parent);
  o.transform().SetLocalPosition(at.x, at.y);
  // Tiled mode fills the given size with repeats of the picture, where scaling the object would
  // stretch it instead.
  o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = std::move(sprite),
                                                                 .sortingLayer = layer,
                                                                 .sortingOrder = order,
                                                                 .drawMode = engine::SpriteDrawMode::Tiled,
                                                                 .size = size});
  return o;
}

engine::Camera& AddCamera(engine::Scene& s, float x, engine::Color background) {
  engine::Object& o = s.Create("Main Camera");
  o.SetTag("MainCamera");
  o.transform().SetLocalPosition({x, 0, -10});
  // The orthographic size is half the view's height: 5.4 gives 10.8 world units, which over 1080
  // pixels makes 100 pixels to a unit. The camera stands at z -10, away from the plane at z 0.
  return o.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f, .background = background});
}

engine::SpriteRenderer& Picture(engine::Object& o, std::string sprite, const char* layer, int order) {
  return o.Add<engine::SpriteRenderer>(
      engine::SpriteRenderer::Settings{.sprite = std::move(sprite), .sortingLayer = layer, .sortingOrder = order});
}

// The position and scale are local, so moving or scaling the parent carries the child along.
engine::Object& Child(engine::Object& parent, std::string name, glm::vec2 at, float scale) {
  engine::Object& o = parent.CreateChild(std::move(name));
  o.transform().SetLocalPosition({at.x, at.y, 0.0f});
  o.transform().SetLocalScale(scale);
  return o;
}

}  // namespace foundation
