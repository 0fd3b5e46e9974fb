#pragma once
// Jelvy's station, and the one for any friend without a station of their own: the car's body.
// Bad things out of its dents, patches on, a new window pane, and paint over the patches.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "minigames/garage/body/dent.h"
#include "minigames/garage/gameplay.h"
#include "minigames/garage/panel.h"

namespace minigames {
class CoinFrame;
}

namespace garage {

class CarPainting;
class CarRepair;
class GlassChanger;
class TrashBin;

class JelvyGarageGameplay : public Gameplay {
 public:
  struct Parts {
    std::vector<DentData> dentDatas{};
    std::vector<Panel::CardTemplate> patches{};
    engine::Ref<CarRepair> carRepair{};
    engine::Ref<CarPainting> carPainting{};
    engine::Ref<GlassChanger> glassChanger{};
  };

  using ConstructBase = Gameplay;
  static constexpr int kDentCount = 3;

  JelvyGarageGameplay(Settings s, Parts parts) : Gameplay(std::move(s)), parts(std::move(parts)) {}
  void Construct(minigames::CoinFrame& coinFrame, Panel& panel, TrashBin& trashBin);

  void Play() override;
  void HandlePressedActionButton() override;
  void LoadingGarageDoor() override;
  void StartOnStartHide() override;
  void PlayMovingAnimation() override;
  void Activate2DButton(GarageCar& garageCar) override;

  /// Takes one element at random out of the list.
  template <class T>
  static T GetRandomItem(std::vector<T>& list) {
    int index = engine::Engine::Current().random().Range(0, static_cast<int>(list.size()));
    T item = std::move(list.at(static_cast<size_t>(index)));
    list.erase(list.begin() + index);
    return item;
  }
  static std::vector<engine::Ref<Dent>> GetRandomDents(int count, std::vector<engine::Ref<Dent>>& dents);
  void ShowPatches();

  const std::vector<engine::Ref<Dent>>& dents() const { return currentDents; }

 private:
  void OnSceneStart() override;
  void StageFinished();

  Parts parts;
  engine::Ref<minigames::CoinFrame> coinFrame;
  engine::Ref<Panel> panel;
  engine::Ref<TrashBin> trashBin;
  std::vector<engine::Ref<Dent>> currentDents;
};

}  // namespace garage
