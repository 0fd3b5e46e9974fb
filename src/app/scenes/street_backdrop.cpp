/*
 * Builds the street's picture in separate steps that a scene calls one by one. A constant table
 * gives each building and prop its sprite, x and kind, and AddStreetPlan turns the kind into a
 * sorting layer, an order and a height. The sky hangs under the camera object, the hills have no
 * parent, and the ground and the plan go under the street object the caller passes in. Nothing is
 * remembered between calls, so running a step twice adds its objects twice.
 */
#include "app/scenes/street_backdrop.h"

#include <array>
#include <string>

#include "app/scenes/scene_pieces.h"

namespace app {
namespace {

// The street from left to right: a building on each lot, street furniture in the gaps and trees
// peeking out from behind, with a little park in the middle.
struct Lot {
  const char* sprite;
  float x;
  enum Kind { Building, Prop, Behind, Front } kind;
};

constexpr std::array<Lot, 21> kStreetPlan = {{
    {"building_home", -21.0f, Lot::Building},       {"prop_street_lamp", -17.9f, Lot::Prop},
    {"building_pizza", -14.8f, Lot::Building},      {"tree_tall", -11.7f, Lot::Behind},
    {"prop_flower_pot_tulips", -11.6f, Lot::Prop},  {"building_garage", -8.5f, Lot::Building},
    {"prop_mail_box", -5.4f, Lot::Prop},            {"building_fire_station", -2.3f, Lot::Building},
    {"prop_swing_tree", 2.4f, Lot::Prop},           {"prop_bench", 5.3f, Lot::Front},
    {"prop_trampoline", 6.2f, Lot::Prop},           {"building_art_school", 10.1f, Lot::Building},
    {"prop_traffic_light", 13.2f, Lot::Prop},       {"building_vet", 16.3f, Lot::Building},
    {"prop_apple_tree", 19.4f, Lot::Behind},        {"prop_flower_pot_daisies", 19.5f, Lot::Prop},
    {"building_farm", 22.6f, Lot::Building},        {"prop_street_lamp", 25.7f, Lot::Prop},
    {"building_soccer", 28.8f, Lot::Building},      {"tree_round", 31.9f, Lot::Behind},
    {"building_post_office", 35.0f, Lot::Building},
}};

}  // namespace

void AddStreetSky(engine::Scene& s, engine::Object& camera) {
  // AddSprite takes just x and y, so the second call sets the place again with a z of 10 in the
  // camera's own space.
  AddSprite(s, &camera, "Sky", "town/sky", "Background", 0, {0, 0}).transform().SetLocalPosition({0, 0, 10});
  AddSprite(s, &camera, "Sun", "town/sky_sun", "Background", 1, {-6.8f, 3.5f}).transform().SetLocalPosition({-6.8f, 3.5f, 10});
}

Hills AddStreetHills(engine::Scene& s) {
  engine::Object& far = AddTiled(s, nullptr, "Hills Far", "town/hills_far", "Far", -10, {0, -2.6f}, {96, 3.5f});
  engine::Object& near = AddTiled(s, nullptr, "Hills Near", "town/hills_near", "Far", -5, {0, -2.6f}, {96, 2.14f});
  return {far, near};
}

void AddStreetGround(engine::Scene& s, engine::Object& street) {
  // The extra 24 units carry the strips 12 past each end: 63.5 + 24 = 87.5 long round a middle of
  // 6.75, so from -37 to 50.5.
  float length = kStreetMaxX - kStreetMinX + 24.0f;
  float middle = (kStreetMinX + kStreetMaxX) * 0.5f;
  AddTiled(s, &street, "Back Walk", "town/sidewalk_back", "Street", 0, {middle, kBackWalkBase}, {length, 0.8f});
  AddTiled(s, &street, "Road", "town/road", "Street", 1, {middle, kRoadBase}, {length, 1.4f});
  AddTiled(s, &street, "Front Walk", "town/sidewalk_front", "Street", 2, {middle, kFrontWalkBase}, {length, 0.84f});
}

void AddStreetPlan(engine::Scene& s, engine::Object& street, const std::function<void(engine::Object&)>& onBuilding) {
  int n = 0;
  for (const Lot& lot : kStreetPlan) {
    std::string name = lot.sprite;
    if (lot.kind == Lot::Building) {
      // A building's sprite must start with "building_": "building_home" gives the kind "home" and
      // the picture "buildings/building_home_open".
      std::string kind = name.substr(std::string("building_").size());
      engine::Object& b =
          AddSprite(s, &street, "Building " + kind, "buildings/" + name + "_open", "Buildings", 0, {lot.x, kBackWalkTop});
      AddSprite(s, &b, "Shadow", "town/shadow_soft", "Street", 10, {0, 0.05f}).transform().SetLocalScale({2.2f, 0.7f, 1});
      // The building already has its shadow here. The check is needed because calling an empty
      // std::function throws.
      if (onBuilding) onBuilding(b);
      continue;
    }
    const char* layer = lot.kind == Lot::Behind ? "Buildings" : lot.kind == Lot::Front ? "Foreground" : "Props";
    // Trees share the buildings' layer, so the -5 is what puts them behind the buildings' 0.
    int order = lot.kind == Lot::Behind ? -5 : 0;
    float y = lot.kind == Lot::Behind ? kBackWalkTop + 0.1f : lot.kind == Lot::Front ? kPropLine - 0.25f : kPropLine;
    // The number tells apart props that share a sprite: the two street lamps get 0 and 10, as
    // buildings are not counted.
    AddSprite(s, &street, "Prop " + std::to_string(n++) + " " + name, "town/" + name, layer, order, {lot.x, y});
  }
  AddSprite(s, &street, "Crossing", "town/road_zebra_crossing", "Street", 3, {13.2f, kRoadBase});
}

}  // namespace app
