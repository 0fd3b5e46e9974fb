#pragma once
// Drawing, in the tick's drawing phase: every camera of the active and persistent scenes in order
// of depth, each drawing the renderers it sees sorted by layer, order, group and depth. Output goes
// to a window, or to an off-screen picture of a chosen size (tests and the playtest driver), or
// nowhere: without a GPU it does nothing and logic runs on unchanged.
//
// Drawing holds no state of its own, so the same scene gives the same bytes every time. Render
// textures are the exception by design: a camera that never clears paints onto what is there, so
// cameras with a target draw every tick, whether or not the screen is shown.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/render/color.h"
#include "engine/render/pixel_image.h"

namespace engine {

class AssetStore;
class Camera;
class DrawList;
class Window;

struct RenderSettings {
  enum class Output { Window, Offscreen, None };
  Output output = Output::Offscreen;
  /// The window's size, or the off-screen picture's.
  glm::ivec2 size{1920, 1080};
  std::string title = "Puddlewick";
  bool vsync = true;
  /// Draw the screen in every tick's drawing phase; otherwise only when its pixels are asked for.
  /// Defaults to true for a window.
  std::optional<bool> drawScreenEachTick{};
  /// Samples a pixel of the screen: 4 draws the edges of meshes smooth; 1 draws exact pixels.
  int multisample = 1;
  /// Becomes the default asset store when given.
  std::shared_ptr<AssetStore> assets{};
};

class RenderSystem : public System {
 public:
  struct Stats {
    int cameras = 0;
    /// Renderers drawn and renderers skipped as out of every view, in the last frame.
    int drawn = 0;
    int culled = 0;
    int quads = 0;
    int drawCalls = 0;
    /// The screen looked as it did when last drawn, so nothing was rasterised or shown.
    bool unchanged = false;
    /// The screen was drawn straight into the window, with no picture of its own.
    bool intoWindow = false;
  };

  explicit RenderSystem(RenderSettings settings = {});
  ~RenderSystem() override;

  /// With a window, draws the screen only in every `ticks`-th drawing phase (1, the default, in
  /// each): a screen nobody touches needs fewer pictures. Render targets still draw each tick.
  void SetScreenInterval(int ticks);
  int screenInterval() const;

  /// False in the null mode: no GPU, nothing is drawn.
  bool drawing() const;
  Window* window() const;
  glm::ivec2 outputSize() const;
  /// A new window or off-screen size (the window's own resizes are noticed by themselves).
  void Resize(glm::ivec2 size);
  /// Samples a pixel of the screen from the next frame (a race turns it up, flat screens need none).
  void SetMultisample(int samples);

  /// Draws every camera now, as a tick's drawing phase does. The screen is drawn and shown only
  /// when something on it moved or changed since its last picture.
  void Render();
  /// Draws one camera into its target now, enabled or not, outside the drawing phase: a snapshot
  /// taken by a camera kept switched off so that it costs nothing between snapshots. False without
  /// a GPU or a target, or when it sees nothing of its target.
  bool RenderCamera(Camera& camera);
  /// Draws and shows at once one sheet picture in the middle of the screen over a colour, before
  /// any scene is built or any other sheet is read: a window's first picture while the first
  /// place's pictures load. A missing picture shows nothing (never a screen of one colour).
  /// Nothing without a window.
  void ShowFirstPicture(std::string_view sprite, Color background);
  /// The next frame draws and shows the screen even if nothing on it changed (the window was
  /// uncovered, say, and its contents lost).
  void Invalidate();
  /// The screen as it looks now: opaque RGBA, row 0 the bottom row. Draws the screen's cameras,
  /// not those with a target. Empty in the null mode.
  PixelImage ReadPixels();
  /// Writes ReadPixels() as a PNG, the top row first as in any picture file.
  bool Screenshot(const std::filesystem::path& png);

  /// Draws over every camera in logical screen pixels (the interface's overlay canvases), in the
  /// order added; quads keep the order they are added in.
  int AddOverlay(std::function<void(DrawList&)> draw);
  void RemoveOverlay(int token);

  const Stats& stats() const;

 private:
  void Draw() override;
  void SceneUnloading(Scene& scene) override;

  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace engine
