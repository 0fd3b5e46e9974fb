// Every test runs without a screen or a sound device: drawing goes to an offscreen surface and
// sound to a silent device, whoever starts the test binary. A value already set is left alone.
#include <cstdlib>

namespace {

const bool kQuietDevices = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  // The software renderer's threads: a few are enough for test pictures, and tests run side by
  // side; with one for each core, the leak checker's stop at exit now and then fails on its own.
  setenv("LP_NUM_THREADS", "2", 0);
  return true;
}();

}  // namespace
