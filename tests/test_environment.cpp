// Every test runs without a screen or a sound device: drawing goes to an offscreen surface and
// sound to a silent device, whoever starts the test binary. A value already set is left alone.
#include <cstdlib>

namespace {

const bool kQuietDevices = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  return true;
}();

}  // namespace
