#pragma once
// The game's window: resizable, drawn with OpenGL ES 3 with vsync. The render system draws each
// frame off-screen and shows it here, so a screenshot never depends on the window.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title = "Puddlewick";
  glm::ivec2 size{1280, 720};
  bool vsync = true;
  bool visible = true;
  bool fullscreen = false;
};

class Window {
  struct Key {};

 public:
  /// Null (logged) when the platform has no video or no OpenGL ES 3.
  static std::unique_ptr<Window> Open(const WindowSettings& settings);
  Window(Key, SDL_Window* window);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Pixels to draw into (larger than size() on a high-density display).
  glm::ivec2 drawableSize() const;
  /// In the window system's units, as pointer positions come.
  glm::ivec2 size() const;
  uint32_t id() const;
  /// A pointer position (window units, top left) in drawable pixels, as the screen layout counts.
  glm::vec2 ToPixels(glm::vec2 point) const;
  SDL_Window* handle() const { return window; }
  void SetTitle(const std::string& title);

  /// Shows a framebuffer's picture (its whole `size`) filling the window.
  void Present(uint32_t framebuffer, glm::ivec2 size);
  /// Makes the window's own framebuffer (0) the one drawn into, to draw straight into it.
  void DrawInto();
  /// Shows what was drawn straight into the window.
  void Swap();

 private:
  SDL_Window* window;
};

}  // namespace engine
