#pragma once
// The station's trophy shelf: boards of slots, each trophy won in an earlier game standing in the
// slot it was first put in, and a new one put in a free slot at random when the friend brings it.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace foundation {
class SaveSystem;
}

namespace firestation {

struct TrophyCatalogue;

/// One place on a board; `Id` is what the save remembers.
class TrophySlot : public engine::Component {
 public:
  struct Settings {
    int Id = 0;
  };

  TrophySlot() = default;
  explicit TrophySlot(Settings s) : Id(s.Id) {}

  engine::Object* Trophy() const { return trophy.get(); }
  /// Puts a copy of the trophy in the slot.
  void InstantiateTrophy(const engine::Template& template_);

  engine::Ref<engine::Object> trophy{};
  int Id = 0;
};

/// One board and its slots, left to right.
class Shelf : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<TrophySlot>> trophySlots{};
  };

  Shelf() = default;
  explicit Shelf(Settings s) : trophySlots(std::move(s.trophySlots)) {}

  const std::vector<engine::Ref<TrophySlot>>& TrophySlots() const { return trophySlots; }

 private:
  std::vector<engine::Ref<TrophySlot>> trophySlots;
};

class ShelfController : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<Shelf>> shelfs{};
  };

  ShelfController() = default;
  explicit ShelfController(Settings s) : shelfs(std::move(s.shelfs)) {}
  void Construct(TrophyCatalogue& catalogue, foundation::SaveSystem& saveSystem);

  /// The brought trophy goes to a random free slot and into the save; a full shelf keeps it out.
  void CreateTrophy(int id);
  /// A saved trophy back in its slot.
  void LoadTrophy(int pointId, int trophyId);

  const std::vector<engine::Ref<TrophySlot>>& slots() const { return trophySlots; }

 private:
  void OnSceneStart() override;

  engine::Ref<TrophyCatalogue> trophies;
  engine::Ref<foundation::SaveSystem> saveSystem;
  std::vector<engine::Ref<Shelf>> shelfs;
  std::vector<engine::Ref<TrophySlot>> trophySlots;
};

/// Where the carrier hands the trophy over; its trigger may stay hidden.
class ShelfTrophyTrigger : public engine::Component {
 public:
  struct Settings {
    engine::Ref<ShelfController> shelfController{};
  };

  ShelfTrophyTrigger() = default;
  explicit ShelfTrophyTrigger(Settings s) : shelfController(std::move(s.shelfController)) {}

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<ShelfController> shelfController;
};

}  // namespace firestation
