#pragma once
// The colouring album, where a friend's pages wait and the coloured ones are paid for, and the
// colouring screen, where one page is painted.
#include <string>

#include "engine/core/scene.h"

namespace engine {
class Engine;
}

namespace coloring {

inline constexpr const char* kColoringScene = "ColoringScene";
inline constexpr const char* kColoringAlbum = "ColoringAlbum";

void BuildColoringAlbum(engine::Scene& s);

/// How the album's gift card is set: the order of the pictures (one left out of it puts a card
/// in the first place), its wait in seconds, and whether the album brings its own advert service
/// (a run opened straight in it has none).
struct AlbumGift {
  std::string imagesOrder;
  float seconds = 3600.0f;
  bool adverts = false;
};
void BuildColoringAlbum(engine::Scene& s, const AlbumGift& gift);
void BuildColoringScene(engine::Scene& s);

/// Registers the album and the colouring screen.
void RegisterScenes(engine::Engine& e);

/// What every colouring scene needs alive, also when it was opened straight and not through the
/// splash: the older screens' sound player and the keeper of the child's thumbnails.
void AddColouringServices(engine::Scene& s);

}  // namespace coloring
