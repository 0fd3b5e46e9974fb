#pragma once
// The icons of our other apps: one picture with a text naming each icon's rectangle. Picks the
// shipped sheet or the downloaded one once the download is settled, cuts it one line a frame and
// tells the grid when it is done.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

namespace engine {
class RectTransform;
}

namespace crosspromo {

class InHouseDataManager;

/// Icons by name, in the order they were cut.
using SpriteSheet = std::vector<std::pair<std::string, engine::SpriteRef>>;

/// One line of a sheet text: the icon's name and its rectangle, from the picture's bottom-left.
struct SheetLine {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
};

class TexturePackerUtility : public engine::Component {
 public:
  struct Settings {
    std::string subFolderName = "DataFromServer";
    std::string SheetMetaFileName = "icons.txt";
    std::string SheetFileName = "icons.png";
    /// The shipped sheet picture, a path among the assets.
    std::string localSpriteSheetTexture = "data/crosspromo/icons.png";
    /// The shipped sheet text.
    std::string localSpriteSheetMeta{};
    /// Where a look at every cut icon lays them out, and each one's size there.
    engine::Ref<engine::RectTransform> ImagesPanel{};
    float iconImageTemplate = 100.0f;
    /// The baked sheet whose sprites a look at the shipped icons lists.
    std::string builtInSheet = "crosspromo";
  };

  using OnTextureLoadFinished = engine::Event<>;

  explicit TexturePackerUtility(Settings settings);

  OnTextureLoadFinished onTextureLoadFinished;

  engine::Routine LoadSpriteSheetDelayer();
  void LoadSpriteSheetFromText(std::string_view textasset);
  void LoadSpriteSheetFrom(std::string_view path);
  engine::Routine LoadSpritesData(std::vector<std::string> spriteSheetLines);
  engine::Routine LoadTexture(std::string path);
  /// Lays every cut icon at a random spot of the images panel, two a frame.
  engine::Routine AssignSpritesToImages();
  /// Lists the sprites of the baked icon sheet in the log.
  void LoadSpriteSheet();

  /// Nothing for a line without ";"; an error text for one that cannot be read.
  static std::optional<SheetLine> ReadSheetLine(std::string_view line, std::string& error);

  const SpriteSheet& spriteSheet() const { return sprites; }
  bool textureLoaded() const { return loaded; }
  bool readFromLocal() const { return fromLocal; }

 private:
  void OnSceneStart() override;

  Settings settings;
  engine::Ref<InHouseDataManager> inHouseDataManager;
  SpriteSheet sprites;
  std::shared_ptr<engine::Texture> texture;
  glm::ivec2 pictureSize{0};
  bool loaded = false;
  bool fromLocal = false;
  /// Game path of the downloaded sheet's folder, then of its picture.
  std::string path;
};

}  // namespace crosspromo
