#pragma once
// The child's own thumbnails of the pages they coloured, kept for the whole run: every file in
// "icons" is read once at the start (one a frame), the page just coloured is read again on the way
// back, and the page lists show these in place of the stock pictures. A thumbnail file is the raw
// pixels of a "icon_width" x "icon_height" picture, four bytes each, bottom row first.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "foundation/coloring/picture_material.h"

namespace engine {
class Scene;
}

namespace foundation {

class UserIconsInfo : public engine::Component {
 public:
  static constexpr int kDefaultIconSide = 250;
  static constexpr float kLoadCompleteDelay = 1.0f;
  static constexpr int kOutlineIconSide = 256;

  /// The live keeper; without one, an empty keeper that belongs to nothing (no thumbnails, never
  /// loaded), made afresh at each ask.
  static UserIconsInfo& Instance();
  /// The live keeper or null.
  static UserIconsInfo* Existing();

  bool Loaded() const { return loaded; }
  /// The child's thumbnail of a page, or null.
  engine::SpriteRef GetIcon(std::string_view iconName) const;
  /// Reads again the thumbnail of the page last opened ("selected_image").
  void RefreshCurrentIcon();
  /// A thumbnail file as a sprite; null when it cannot be read or has the wrong size.
  static engine::SpriteRef CreateIconSprite(const std::string& iconFileName);
  void LoadComplete() { onLoadComplete(); }
  /// How a page's ink is drawn into a small picture; made when first asked for.
  const PictureMaterial& VectorMaterial();
  /// The page's ink drawn whole into a kOutlineIconSide square, centred.
  engine::SpriteRef LoadSvgSprite(const std::string& picName);

  engine::Event<> onLoadComplete;

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  engine::Routine LoadImages();

  bool loaded = false;
  bool hasTable = false;
  std::map<std::string, engine::SpriteRef, std::less<>> imagesDictionary_;
  std::unique_ptr<PictureMaterial> material_;
  static engine::Ref<UserIconsInfo> instance_;
};

/// Places the keeper on a root of `scene` unless one lives; it survives every scene after.
void MakeUserIconsInfo(engine::Scene& scene);

}  // namespace foundation
