/*
 * Opens an SDL window for the OpenGL context that gpu:: looks after, and shows finished pictures
 * in it. Present copies an off-screen framebuffer in and swaps; the other way is DrawInto, then
 * drawing, then Swap.
 */
#include "engine/render/window.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/render/internal/backend.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/gpu.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const WindowSettings& s) {
  if (!gpu::Acquire()) return nullptr;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= s.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The context's attributes are still set, so this window's surface matches it.
  SDL_Window* w = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.size.x, s.size.y, flags);
  if (!w) {
    log::Warning("no window: {}", SDL_GetError());
    return nullptr;
  }
  gpu::UseWindow(w);
  // The interval belongs to the current context, so the window has to be in use first. A refusal
  // is only logged.
  if (s.vsync && SDL_GL_SetSwapInterval(1) != 0) log::Info("vsync is not available here");
  return std::make_unique<Window>(Key{}, w);
}

Window::Window(Key, SDL_Window* w) : window(w) {}

Window::~Window() {
  // Detached before it is destroyed, so that gpu:: is not left using a dead window.
  gpu::UseWindow(nullptr);
  SDL_DestroyWindow(window);
}

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  return {w, h};
}

glm::ivec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {w, h};
}

uint32_t Window::id() const { return SDL_GetWindowID(window); }

// With a 1280x720 window and 2560x1440 pixels, (100, 50) becomes (200, 100). A window with a zero
// side returns the point unchanged instead of dividing by zero.
glm::vec2 Window::ToPixels(glm::vec2 point) const {
  glm::vec2 units(size()), pixels(drawableSize());
  return units.x > 0 && units.y > 0 ? point * pixels / units : point;
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window, title.c_str()); }

void Window::Present(uint32_t framebuffer, glm::ivec2 size) {
  gpu::UseWindow(window);
  glm::ivec2 d = drawableSize();
  // The whole picture is stretched to the drawable area, so differing proportions distort it.
  gpu::Blit(framebuffer, {0, 0, size.x, size.y}, 0, {0, 0, d.x, d.y});
  SDL_GL_SwapWindow(window);
}

void Window::DrawInto() { gpu::UseWindow(window); }

void Window::Swap() { SDL_GL_SwapWindow(window); }

}  // namespace engine
