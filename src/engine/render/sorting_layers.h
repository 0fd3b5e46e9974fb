#pragma once
// The sorting layers, back to front. The list is settled here for the whole game; a renderer's
// order within its layer sorts further (lower first), then sorting groups, then depth.
//
//   Background   sky, backdrops, the room's far wall: what everything else stands in front of
//   Far          hills, distant buildings, clouds
//   Default      whatever does not say
//   Street       ground: road, sidewalks, floors, rugs
//   Buildings    houses, shops, furniture standing at the back
//   Props        street furniture, things on the ground, vehicles
//   Characters   the cast and what they carry
//   Foreground   things that pass in front of the cast (a near bush, a lamp post at the front)
//   Effects      sparkles, particles, hints drawn over the world
//   UI           world-space interface; canvases draw after every camera anyway
#include <array>
#include <string_view>

namespace engine {

inline constexpr std::array<std::string_view, 10> kSortingLayers = {
    "Background", "Far", "Default", "Street", "Buildings", "Props", "Characters", "Foreground", "Effects", "UI"};

inline constexpr int kDefaultSortingLayer = 2;

/// The layer's index (its place back to front); an unknown name is logged once and gives Default.
int SortingLayerIndex(std::string_view name);
/// The name of an index; "Default" when out of range.
std::string_view SortingLayerName(int index);

}  // namespace engine
