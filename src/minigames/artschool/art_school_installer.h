#pragma once
// The wiring of the classroom: the mini-game's own bindings, the friends' looks for the seats, the
// pointing hand and the one teacher.
#include "engine/core/handle.h"
#include "minigames/framework/characters_installer.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/mini_game_installer.h"

namespace minigames {
class Helper;
}

namespace artschool {

class ArtTeacher;

class ArtSchoolInstaller : public minigames::MiniGameInstaller {
 public:
  struct Parts {
    engine::Ref<ArtTeacher> teacher{};
    engine::Ref<minigames::Helper> pointerHelper{};
    /// A look for every friend of the cast, for the playing friend and the classmates.
    minigames::CharactersInstaller characters{};
  };

  ArtSchoolInstaller(minigames::CoinFrame& coinFrame, Parts parts) : MiniGameInstaller(coinFrame), parts(std::move(parts)) {}
  void InstallBindings(engine::Container& container) override;

 private:
  Parts parts;
};

}  // namespace artschool
