#pragma once
// The photo album: snapshots of a camera kept as pictures in the data folder, with an index of
// them, shown as photos in a scroll view and one of them, now and then another, as a thumbnail.
// The garage's photo step takes the pictures; the town shows them.
//
// Every album of the game keeps the default index name, so the photos taken in the garage show up
// in the town's album.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/render/pixel_image.h"
#include "engine/storage/files.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
}  // namespace engine

namespace foundation {

/// One picture of the album: its file name and its full path.
struct AlbumPic {
  std::string id;
  std::string path;
  bool operator==(const AlbumPic&) const = default;
};

/// The album's index, as kept in its file: {"Pics":[{"id":..,"path":..},..]}.
struct AlbumPics {
  std::vector<AlbumPic> Pics;
  bool operator==(const AlbumPics&) const = default;

  std::string ToJson() const;
  /// Nothing for a text that is not an index.
  static std::optional<AlbumPics> FromJson(std::string_view text);
};

class ScreenShotAlbum : public engine::Component {
 public:
  struct Settings {
    /// The panel shown and hidden.
    engine::Ref<engine::RectTransform> album{};
    /// Where the photos go (the scroll view's content).
    engine::Ref<engine::RectTransform> albumContainer{};
    /// One photo; its Image (on its root, else the first below) shows the picture.
    engine::Template imageTemplate{};
    engine::Ref<engine::Image> thumbnailImg{};
    /// Change the thumbnail every few seconds instead of once.
    bool keepShowingThumbnails = false;
    engine::Ref<engine::Camera> screenshotCamera{};
    /// The pictures' size in pixels.
    int32_t width = 800;
    int32_t height = 360;
    /// The index file in the data folder.
    std::string fileName = "example";
  };

  static constexpr float kThumbnailSeconds = 3.0f;
  /// The folder of the pictures, in the data folder.
  static constexpr std::string_view kFolder = "Screenshots";
  /// Picture numbers are drawn from 1 to this.
  static constexpr int kLargestNumber = 9999;

  ScreenShotAlbum() = default;
  explicit ScreenShotAlbum(Settings s) : settings(std::move(s)) {}

  /// Raised by ShowAlbum with the album's new visibility.
  engine::Event<bool> OnShowAlbum;

  /// Takes a picture with the capture camera over the next few frames; `onComplete` (may be empty)
  /// hears its full path just before it joins the index.
  void TakeAScreenshot(std::function<void(const std::string&)> onComplete);
  engine::Routine CaptureScreenshot(std::function<void(const std::string&)> onComplete);
  /// Adds a picture to the index, writes it, and adds its photo to the album.
  void SavePicToAlbum(std::string picName, std::string picPath);
  /// Writes the index from memory.
  void Save();
  void ShowAlbum(bool enable);
  /// One photo at the end of the album; a picture that is missing or too small shows none.
  void GenerateImage(const AlbumPic& pic);
  /// Shows a picture drawn at random in the thumbnail.
  void GenerateAlbumThumbnail();
  /// Reads a picture file (a full path in the data folder) and hands it on; a missing or broken
  /// file is logged and hands on nothing.
  static engine::Routine LoadImageFromFile(std::string path, std::function<void(engine::PixelImage&)> onComplete);
  /// Shows the picture's width x height from its bottom-left corner in the image; false (and
  /// nothing shown) for a picture smaller than that.
  bool AssignTextureIntoImage(engine::Image* image, engine::PixelImage& texture) const;
  /// The picture at another size, pixel by pixel without smoothing.
  static engine::PixelImage Resize(engine::PixelImage source, int newWidth, int newHeight);

  const AlbumPics& albumPics() const { return index; }
  /// The index file's full path.
  const std::string& path() const { return indexPath; }
  const Settings& config() const { return settings; }

 private:
  void OnCreated() override;

  void Init();
  void Load();
  engine::Routine BuildAlbumInScrollView();
  engine::Routine KeepShowingThumbnails();

  /// A picture name no other picture has, or is about to have: a number drawn at random, drawn
  /// again while it is taken. Empty when every number is taken.
  std::string DrawPictureName();
  bool NameTaken(const std::string& name) const;
  std::string PictureName(int number) const;

  Settings settings;
  AlbumPics index;
  std::string indexPath;
  std::optional<engine::Files> files;
  std::set<std::string> capturing;
};

/// The album as the game draws it, under `parent` (an overlay canvas): the open book with its photos
/// two columns to a spread, its page dots under it and a cross; hidden until shown. `camera` takes
/// the pictures; `thumbnail` (may be empty) shows one of them elsewhere.
ScreenShotAlbum& MakeScreenShotAlbum(engine::Object& parent, engine::Ref<engine::Camera> camera,
                                     engine::Ref<engine::Image> thumbnail, std::string name = "Album");

}  // namespace foundation
