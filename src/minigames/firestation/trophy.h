#pragma once
// The trophies a rescue can win: an id each and the picture that stands on the shelf. The carrier,
// the party's host and the shelf all look a trophy up here by its id.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace firestation {

struct Trophy {
  int ID = 0;
  /// Builds the trophy's picture under the object it is given.
  engine::Template trophy{};
};

struct TrophyCatalogue {
  std::vector<Trophy> trophies{};

  /// The first entry with that id, or none.
  const Trophy* Find(int id) const;
  bool empty() const { return trophies.empty(); }
};

/// Binds the catalogue for every piece of the scene that looks a trophy up.
class TrophyInstaller : public engine::Installer {
 public:
  static constexpr const char* kFile = "data/minigames/trophies.json";

  explicit TrophyInstaller(TrophyCatalogue catalogue) : trophies(std::move(catalogue)) {}
  void InstallBindings(engine::Container& container) override;

  /// The catalogue from its file: each entry an id and a sprite.
  static TrophyCatalogue Load(std::string_view path = kFile);

  TrophyCatalogue trophies;
};

/// The catalogue draws a trophy small; a place that shows it closer scales it up.
inline constexpr float kTrophyScale = 0.3f;

/// A trophy's picture on the shelf's sorting layer.
engine::Template TrophyPicture(std::string sprite);

}  // namespace firestation
