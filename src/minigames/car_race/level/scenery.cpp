/*
 * Keeps the backdrop in step with the camera and builds the road's collider. ScrollingBackground
 * lays its tiles edge to edge, shifts them by a share of the camera's movement and carries a tile
 * from one end to the other when the strip runs short. It depends on tileObjects and tileRenderers
 * having the same order, left to right. Parallaxing shifts separate layers by their depth instead,
 * with no recycling. ColliderCreator runs once at scene start and turns the mesh's outer edges
 * into polygon paths.
 */
#include "minigames/car_race/level/scenery.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_renderer.h"

namespace car_race {
namespace {

// Measured afresh at each call; a box taken before a move no longer fits after it.
engine::Bounds BoxOf(const engine::Drawable& d) {
  engine::Bounds b;
  d.DrawnBounds(b);
  return b;
}

}  // namespace

void ScrollingBackground::SetPosition(engine::Object& object, const engine::Drawable& renderer, float x, float y) {
  engine::Transform& t = object.transform();
  const float z = t.position().z;
  t.SetPosition({x, y, z});
  engine::Bounds box = BoxOf(renderer);
  // The object's origin need not be the corner of its picture. If the origin is put at 5 and the
  // box starts at 2, dx is -3, so the origin moves to 8 and the corner lands on 5.
  if (float dx = box.min.x - t.position().x; dx != 0.0f) t.SetPosition(t.position() - glm::vec3(dx, 0.0f, 0.0f));
  box = BoxOf(renderer);
  if (float dy = box.min.y - t.position().y; dy != 0.0f) t.SetPosition(t.position() - glm::vec3(0.0f, dy, 0.0f));
}

void ScrollingBackground::OnCreated() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  camPreviousPosition = camera->transform().position();
  // Recycling needs a second tile to cover the view while the other is moved, so a lone tile is
  // doubled. The copy's place doesn't matter yet, as the loop below lays out both.
  if (settings.tileObjects.size() == 1 && settings.tileObjects[0]) {
    engine::Object& only = *settings.tileObjects[0];
    engine::Object& copy = scene().Clone(only, only.parent());
    copy.transform().SetPosition(only.transform().position());
    settings.tileObjects.emplace_back(copy);
  }
  if (!tileRenderers.empty()) return;
  glm::vec3 corner = camera->ViewportToWorldPoint({0.0f, settings.bottom, 0.0f});
  // Starts a little left of the view. With the left edge at -10 and tiles 8 wide, the first corner
  // is at -10.01 and the second at -2.02, overlapping the first by 0.01.
  float x = corner.x - kSeam;
  for (const auto& tile : settings.tileObjects) {
    engine::Drawable* renderer = tile ? tile->GetInChildren<engine::Drawable>(true) : nullptr;
    // Stopping here leaves fewer renderers than tiles, and Tick does nothing while the two counts
    // differ.
    if (!renderer) {
      engine::log::Error("Null renderer... each game object in the bg image must have a renderer");
      return;
    }
    tileRenderers.emplace_back(*renderer);
    SetPosition(*tile, *renderer, x, corner.y);
    engine::Bounds box = BoxOf(*renderer);
    x += (box.max.x - box.min.x) - kSeam;
  }
}

float ScrollingBackground::BackgroundRight() const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || tileRenderers.empty() || !tileRenderers.back()) return 0.0f;
  // 1 is the view's right edge, so a result of 1 or less means the strip no longer reaches past
  // it.
  return camera->WorldToViewportPoint(BoxOf(*tileRenderers.back()).max).x;
}

float ScrollingBackground::BackgroundLeft() const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || tileRenderers.empty() || !tileRenderers.front()) return 0.0f;
  return camera->WorldToViewportPoint(BoxOf(*tileRenderers.front()).min).x;
}

void ScrollingBackground::Tick() {
  if (tileRenderers.empty() || tileRenderers.size() != settings.tileObjects.size()) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  glm::vec3 now = camera->transform().position();
  const float dx = now.x - camPreviousPosition.x;
  // Returns before the stored position is updated, so a purely vertical move isn't lost: its dy is
  // added in with the next sideways one.
  if (dx == 0.0f) return;
  const float dy = now.y - camPreviousPosition.y;
  camPreviousPosition = now;
  const float followY = settings.backgroundAlignment == BackgroundAlignmentMode::Top ? dy : 0.0f;
  for (const auto& tile : settings.tileObjects) {
    // At a ratio of 0.9 a camera step of 10 moves the tiles 9, so they slide back 1 across the
    // view. A ratio of 1 would pin them to it.
    if (tile) tile->transform().SetPosition(tile->transform().position() + glm::vec3(dx * settings.speedRatio, followY, 0.0f));
  }
  // Tested after the tiles have moved, so it sees this tick's places. One tile at most changes
  // ends per tick.
  if (dx > 0.0f && BackgroundRight() <= 1.0f) {
    engine::Bounds last = BoxOf(*tileRenderers.back());
    engine::Bounds first = BoxOf(*tileRenderers.front());
    SetPosition(*settings.tileObjects.front(), *tileRenderers.front(), last.max.x - kSeam, first.min.y);
    // Both lists turn together, A B C to B C A, which keeps them paired and in left-to-right order
    // for the next front and back lookups.
    std::rotate(settings.tileObjects.begin(), settings.tileObjects.begin() + 1, settings.tileObjects.end());
    std::rotate(tileRenderers.begin(), tileRenderers.begin() + 1, tileRenderers.end());
  } else if (dx < 0.0f && BackgroundLeft() >= 0.0f) {
    engine::Bounds first = BoxOf(*tileRenderers.front());
    engine::Bounds last = BoxOf(*tileRenderers.back());
    // The tile's left corner goes one width left of the first tile, less the overlap: with the
    // first at -10 and a width of 8 that is -17.99, so its right edge reaches -9.99.
    SetPosition(*settings.tileObjects.back(), *tileRenderers.back(), first.min.x - (last.max.x - last.min.x) + kSeam, last.min.y);
    // Reverse iterators turn the list the other way, A B C to C A B.
    std::rotate(settings.tileObjects.rbegin(), settings.tileObjects.rbegin() + 1, settings.tileObjects.rend());
    std::rotate(tileRenderers.rbegin(), tileRenderers.rbegin() + 1, tileRenderers.rend());
  }
}

void Parallaxing::OnCreated() {
  if (engine::Camera* camera = engine::Camera::main()) cam = engine::Ref(camera->object());
}

void Parallaxing::OnSceneStart() {
  if (!cam) return;
  previousCamPos = cam->transform().position();
  parallaxScales.clear();
  // A missing layer still gets an entry, so that index i means the same layer in both lists.
  for (const auto& layer : settings.backgrounds) parallaxScales.push_back(layer ? -layer->transform().position().z : 0.0f);
}

void Parallaxing::Tick() {
  if (!cam || parallaxScales.size() != settings.backgrounds.size()) return;
  const glm::vec3 now = cam->transform().position();
  // Clamped because a share above 1 would overshoot the goal and one below 0 would move away from
  // it.
  const float t = std::clamp(settings.smoothing, 0.0f, 1.0f);
  for (size_t i = 0; i < settings.backgrounds.size(); ++i) {
    engine::Object* layer = settings.backgrounds[i].get();
    if (!layer) continue;
    glm::vec3 at = layer->transform().position();
    // A layer at z 0.5 has scale -0.5, so a camera step of +2 moves it +1 and it follows at half
    // speed. A negative z moves it against the camera.
    float parallax = (previousCamPos.x - now.x) * parallaxScales[i];
    glm::vec3 goal{at.x + parallax, at.y, at.z};
    // The goal is set anew from the layer's present place, so the part left out by a smoothing
    // below 1 isn't caught up later: 0.5 simply halves the shift.
    layer->transform().SetPosition(at + (goal - at) * t);
    parallaxScales[i] = -layer->transform().position().z;
  }
  previousCamPos = now;
}

void ColliderCreator::OnSceneStart() {
  // A collider already on the object is kept as it is.
  if (Get<engine::PolygonCollider2D>()) return;
  auto* renderer = Get<engine::MeshRenderer>();
  if (!renderer || !renderer->mesh()) return;
  const engine::Mesh& mesh = *renderer->mesh();
  // Edges used by two triangles lie inside; those left over are the outline.
  std::map<std::string, std::pair<uint32_t, uint32_t>> edges;
  auto add = [&edges](uint32_t a, uint32_t b) {
    // The smaller index goes first, so 2-0 and 0-2 share a key. Triangles 0 1 2 and 0 2 3 cancel
    // that edge and leave 0-1, 1-2, 2-3 and 3-0. Vertices are matched by index, not by position.
    std::string key = std::to_string(std::min(a, b)) + ":" + std::to_string(std::max(a, b));
    if (auto it = edges.find(key); it != edges.end()) {
      edges.erase(it);
    } else {
      edges.emplace(std::move(key), std::make_pair(a, b));
    }
  };
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    add(a, b);
    add(b, c);
    add(c, a);
  }
  std::map<uint32_t, uint32_t> next;
  // Edges keep their triangle's direction, so evenly wound triangles chain head to tail. Each
  // vertex has room for one outgoing edge.
  for (const auto& [key, edge] : edges) next.emplace(edge.first, edge.second);
  std::vector<std::vector<glm::vec2>> paths;
  uint32_t start = 0;
  // Expects the first loop to start at vertex 0 and each further one right after the highest index
  // of the loop before. For the square above the next start is 4, which has no edge, so tracing
  // ends.
  while (next.count(start)) {
    std::vector<glm::vec2> path;
    uint32_t highest = start;
    uint32_t at = start;
    // Ends back at the start, at a vertex with no outgoing edge, or once the path outgrows the
    // vertex count, which stops a chain that circles without meeting its start.
    do {
      path.emplace_back(mesh.positions[at].x, mesh.positions[at].y);
      highest = std::max(highest, at);
      auto it = next.find(at);
      if (it == next.end()) break;
      at = it->second;
    } while (at != start && path.size() <= mesh.positions.size());
    paths.push_back(std::move(path));
    start = highest + 1;
  }
  auto& collider = object().Add<engine::PolygonCollider2D>();
  collider.SetPaths(std::move(paths));
}

}  // namespace car_race
