// Every test runs without a screen or a sound device: drawing goes to an offscreen surface and
// sound to a silent device, whoever starts the test binary. A value already set is left alone.
#include <cstdlib>

namespace {

const bool kQuietDevices = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  // The software renderer draws on the calling thread alone: tests run side by side anyway, and
  // no driver thread is left running when the leak checker stops the process at its end (it
  // cannot stop them safely, and crashed now and then when it tried). Child programs inherit it.
  setenv("LP_NUM_THREADS", "0", 0);
  // Nor the driver's shader cache on disk, whose writer thread is alive at exit in the same way
  // (a test that drew crashed the leak checker once the cache held its shaders).
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  return true;
}();

}  // namespace

// The address sanitizer's default settings for the test program (ASAN_OPTIONS still overrides
// them). It does not follow the dynamic thread-local blocks handed out through __tls_get_addr:
// once the graphics driver's libraries have come and gone, its record of them points at freed
// memory and the leak check at exit crashed reading it. Thread-local memory is still scanned
// where the threads keep it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
