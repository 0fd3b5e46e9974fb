# Settings for single tests, read by ctest after the tests are listed.
# The leak checker's stop at exit crashes on its own after this route has passed (the route
# itself runs under the address checker as every test does); it is run without the leak check.
set_tests_properties(GarageRoute.TorvikMendsTheFlatTyreAndIsPaid PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ASAN_OPTIONS=detect_leaks=0")
