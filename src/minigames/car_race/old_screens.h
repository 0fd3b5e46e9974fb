#pragma once
// What the little car's older screens share: the sound and advert services placed by each screen
// for a start straight into it, a backdrop that fills any screen, the car purse's counter with its
// flying coins, and the way home.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace car_race {

class CoinAnimator;

/// The services of the older screens; the copies the splash made win and these remove themselves.
void AddLegacyServices(engine::Scene& s);

/// A picture filling the screen, kept to its shape and cut at the sides rather than stretched.
engine::Image& AddBackdrop(engine::Object& canvas, const std::string& sprite);

/// A picture at its drawn size times `scale`, centred on a point of its parent.
engine::Image& PlacedPicture(engine::Object& parent, const std::string& sprite, const std::string& name, engine::Anchor at,
                             glm::vec2 offset, float scale = 1.0f);

/// A picture turning about its own drawn pivot, which lands on `at` (from its parent's middle).
engine::Image& PivotedPicture(engine::Object& parent, const std::string& sprite, const std::string& name, glm::vec2 at,
                              float scale = 1.0f);

struct PurseCounter {
  engine::Image& frame;
  engine::Label& count;
  CoinAnimator& animator;
};
/// The car purse's counter, showing what is stored, with coins that fly into it.
PurseCounter AddPurseCounter(engine::Object& canvas, engine::Anchor at, glm::vec2 offset);

/// The back button at the top left, leading to `previousScene`.
engine::Button& AddWayBack(engine::Scene& s, engine::Object& canvas, const std::string& previousScene);

}  // namespace car_race
