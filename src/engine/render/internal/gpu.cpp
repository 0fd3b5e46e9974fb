#include "engine/render/internal/gpu.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/internal/gl.h"

namespace engine::gpu {
namespace {

struct Device {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool tried = false;
};

// Trivially destructible on purpose: the context is never torn down, the process's end frees it.
constinit Device theDevice;
Device& device() { return theDevice; }

void SetAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  // A screen goes straight into the window only when it needs colour alone; one with a mask or a
  // depth rule is drawn into a picture of its own and copied across. So a window holds colour alone.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

bool Acquire() {
  Device& d = device();
  if (d.context) return true;
  if (d.tried) return false;
  d.tried = true;
  // The game takes no typed text, so the table of composed keys that the platform's input method
  // reads for its first window (thousands of lines, a tenth of the wait for the first picture) is
  // left unread. Put back once that window is made, so nothing started from the game goes without.
  struct ComposeTable {
    bool skipped = !std::getenv("XCOMPOSEFILE") && ::setenv("XCOMPOSEFILE", "/dev/null", 0) == 0;
    void PutBack() {
      if (skipped) ::unsetenv("XCOMPOSEFILE");
      skipped = false;
    }
    ~ComposeTable() { PutBack(); }
  } compose;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Info("no video: drawing is off ({})", SDL_GetError());
    return false;
  }
  SetAttributes();
  d.window = SDL_CreateWindow("Puddlewick", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!d.window) {
    log::Info("no GL window: drawing is off ({})", SDL_GetError());
    return false;
  }
  compose.PutBack();
  d.context = SDL_GL_CreateContext(d.window);
  if (!d.context) {
    log::Info("no OpenGL ES 3 context: drawing is off ({})", SDL_GetError());
    SDL_DestroyWindow(d.window);
    d.window = nullptr;
    return false;
  }
  SDL_GL_MakeCurrent(d.window, d.context);
  log::Info("drawing with {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

bool Available() { return device().context != nullptr; }

void UseWindow(SDL_Window* window) {
  Device& d = device();
  if (!d.context) return;
  SDL_GL_MakeCurrent(window ? window : d.window, d.context);
}

SDL_Window* DeviceWindow() { return device().window; }

}  // namespace engine::gpu
