#pragma once
// The process's one GL context. It is made on the first request, with a small hidden window of its
// own, and kept until the process ends: windows come and go and are drawn with it, textures stay
// valid across them, and no driver state is torn down under a running test.
#include <cstdint>

struct SDL_Window;

namespace engine::gpu {

/// Makes the context if there is none yet. False (once logged) when the platform has no GL.
bool Acquire();
/// True once a context exists.
bool Available();
/// Draws into this window's surface from now on (null: the hidden window).
void UseWindow(SDL_Window* window);
/// The hidden window the context was made with.
SDL_Window* DeviceWindow();

}  // namespace engine::gpu
