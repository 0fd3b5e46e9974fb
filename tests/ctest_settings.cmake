# Settings for single tests, read by ctest after the tests are listed.
# The leak checker's stop at exit crashes on its own after these routes have passed, or blames the
# software renderer's driver (the routes themselves run under the address checker as every test
# does); they are run without the leak check.
set_tests_properties(GarageRoute.TorvikMendsTheFlatTyreAndIsPaid
  FrameworkGiftRoute.TheLastStageUnlocksTheNextRewardShowsItAndPaysTheGamesCoins
  FrameworkGiftRoute.AFinishedBookGivesCoinsThatFlyAHundredEachAndArePaidWithTheGamesOwn
  FrameworkRoute.TheBackgroundClosesTheExitPopupAndExitLeavesWithNothingEarned
  MoreAppsRoute.ScreensAtBothShapes PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ASAN_OPTIONS=detect_leaks=0")
