#pragma once
// The cutting stage: four cuts across the baked pizza; after each, the picture is split pixel by
// pixel into more pieces, two, four, six and then eight. Then the pizza goes into its box, or for
// Tibbet becomes four slices to eat. A swipe of the finger can make a cut too.
#include <any>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/pixel_image.h"
#include "engine/render/sprite.h"
#include "minigames/framework/state.h"
#include "minigames/pizzeria/oven/baking.h"

namespace engine {
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace pizzeria {

class CutterObject;
class Pizza;
class PizzaConfig;

class CutPizza : public minigames::State {
 public:
  enum class SwipeType : int { Down = 0, UpDiagonal = 1, Left = 2, DownDiagonal = 3 };

  struct Settings {
    engine::Ref<PizzaConfig> pizzaConfig{};
    /// The pizza on the board, the open box and the table.
    engine::Ref<engine::Object> pizza{};
    engine::Ref<engine::Object> package{};
    engine::Ref<engine::Object> table{};
    engine::Ref<engine::Object> pizzaToEat{};
    /// Eight pieces stacked over the pizza; piece k shows sector k.
    std::vector<engine::Ref<engine::SpriteRenderer>> slices{};
    /// Where each piece is nudged out from the middle, so the cuts show.
    std::vector<glm::vec2> nudges{};
    /// The slices Tibbet eats, wearing the quarters of the baked picture (four or more): top left,
    /// top right, bottom right, bottom left, each drawn round the pizza's middle.
    std::vector<engine::Ref<engine::SpriteRenderer>> readyToEatSlices{};
    engine::Ref<CutterObject> cutter{};
    engine::Ref<Pizza> pizzaController{};
    /// Screen pixels along a swipe, and how far it may stray from its line.
    float minSwipeDistance = 150.0f;
    float minSwipeCorelation = 120.0f;
    /// World units the pizza sits below the box's middle, and its size there.
    float inBoxDrop = 0.6f;
    float inBoxScale = 0.9f;
  };

  static constexpr int kSectors = 8;
  static constexpr int kEatSize = 250;
  static constexpr float kToBox = 2.0f;

  CutPizza() = default;
  explicit CutPizza(Settings s) : settings(std::move(s)) {}

  void StartState(std::any args) override;
  void Swipe(SwipeType type);
  void HandleDoSlice(int slice);
  void CreatePreviewSlices(int count, int width, int height);
  void CreateSlicesToEat();
  void CutSlices();
  bool CutSector1(int x, int y);
  bool CutSector3(int x, int y);
  void ClearTexture(engine::PixelImage& texture);
  void CutToEatSlices();
  void MovePizzaToPackage();
  void HandleMoveNext();
  void EndState() override { State::EndState(); }

  /// The tasting corner is laid after the board: its slices are handed over then.
  void SetReadyToEatSlices(std::vector<engine::Ref<engine::SpriteRenderer>> images) { settings.readyToEatSlices = std::move(images); }

  int slice() const { return cut; }
  const std::vector<engine::PixelImage>& sliceTextures() const { return sectors; }
  const std::vector<engine::PixelImage>& readyToEatTextures() const { return eat; }

 private:
  void OnSceneStart() override;
  void PhysicsTick() override;
  void Upload();
  void Copy(int sector, int x, int y);

  Settings settings;
  std::vector<engine::PixelImage> sectors;
  std::vector<std::shared_ptr<engine::Texture>> sectorTextures;
  std::vector<engine::PixelImage> eat;
  std::vector<std::shared_ptr<engine::Texture>> eatTextures;
  int width = 0;
  int height = 0;
  engine::PixelImage fullTexture;
  std::shared_ptr<engine::Texture> fullPicture;
  int cut = 0;
  glm::vec2 startPos{0.0f};
  BakingArgs baking;
  bool started = false;
  bool leaving = false;
};

}  // namespace pizzeria
