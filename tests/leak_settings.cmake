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
