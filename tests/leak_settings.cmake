# Read by ctest after the tests are listed. These routes make the software graphics driver lose a
# little memory of its own, the same 2.4 kB from one place in it (never the game's: what the game
# makes through the driver is still held by the live context at the check), so their leak check lets
# the driver's losses pass. Only these: a suppressions list makes the leak checker itself crash on
# another test.
set_tests_properties(
  FrameworkGiftRoute.TheLastStageUnlocksTheNextRewardShowsItAndPaysTheGamesCoins
  FrameworkGiftRoute.AFinishedBookGivesCoinsThatFlyAHundredEachAndArePaidWithTheGamesOwn
  RaceRoute.OneLapSteeredByTheButtonsPaysTheRacesCoinsAndReturnsToTown
  PROPERTIES ENVIRONMENT_MODIFICATION
  "LSAN_OPTIONS=set:suppressions=${CMAKE_CURRENT_LIST_DIR}/leak_suppressions.txt:print_suppressions=0")

# The pizza ride's route from the map to the town: at its end, with only the main thread left, the
# leak checker's own thread crashed (a read near zero) in about half the runs, with or without the
# suppressions list. The ride's pieces are leak-checked by its tests in tests/minigames/pizzeria,
# which open the same scene; this route keeps every other sanitizer check.
set_tests_properties(
  PizzaGrizzetRoute.ARouteTheLaneButtonsACrashAndTheDoorEndInTheTownWithTheNeedsRunning
  PROPERTIES ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=set:detect_leaks=0")
