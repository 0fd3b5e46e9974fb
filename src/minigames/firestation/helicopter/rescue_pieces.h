#pragma once
// What the rescues at sea and on the island are built from: the looks that friends waiting to be
// rescued wear (someone from the town, named so the friend playing can be left out: nobody
// rescues themselves), and pictures placed in the world.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "foundation/names.h"

namespace engine {
class SpriteRenderer;
}

namespace firestation {

struct CharacterLook {
  /// The view's object name; it holds the friend's name.
  std::string name;
  engine::Template look;
};

/// The looks in a random order (each drawn a key, sorted by it), without those named after `playing`.
std::vector<CharacterLook> ShuffledWithout(std::vector<CharacterLook> looks, foundation::CharactersName playing);

/// A town friend as rescue views show it: the cast rig in its own parts, moved by the rescued
/// friends' state machine (waving, climbing, jumping, running, sitting, cheering).
CharacterLook RescuedLook(foundation::CharactersName who, const std::string& sortingLayer = "Characters");
/// Every friend of the town.
std::vector<CharacterLook> RescuedLooks(const std::string& sortingLayer = "Characters");

/// A friend of the station at the cast's own size, for whoever steers the boat or flies the
/// helicopter when the station gives no view of its own.
engine::Template CrewLook(foundation::CharactersName who, const std::string& sortingLayer, int order);

/// Puts a set of clothes on a view: through its sprite resolver when it has one, else straight
/// onto its rig's garment slots (the look is for this scene only; nothing is kept).
void WearLabel(engine::Object& view, const std::string& label);

/// Where the pointing hand shows a thing to tap: the middle of its tap area (or its place), as a
/// point of the screen the hand's canvas lies on.
glm::vec3 HintPoint(engine::Object& o);

/// A picture on an object that has none yet.
engine::SpriteRenderer& Picture(engine::Object& o, std::string sprite, const char* layer, int order);

/// A strip of waves on the water's surface, from `from` (its left end, where the picture's pivot
/// lies) over `width`.
engine::SpriteRenderer& WaveStrip(engine::Object& parent, const char* layer, int order, glm::vec2 from, float width);

/// The sky over a stretch of the world from `from` over `width`, with a few clouds: the sky's
/// picture runs from the top of the view to its bottom and is the same all the way across.
void Sky(engine::Object& parent, float from, float width);

/// Where a rescue is laid out when the station names no place: beside the runner's finish, so
/// the camera resting there shows its start. Made under `parent`.
engine::Object& DefaultPositioner(engine::Object& parent);

}  // namespace firestation
