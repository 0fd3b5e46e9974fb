# The baker's test runs the built baker and reads its pages back with cairo.
target_compile_definitions(puddlewick_tests PRIVATE PUDDLEWICK_BAKE="$<TARGET_FILE:bake>")
target_link_libraries(puddlewick_tests PRIVATE PkgConfig::CAIRO nlohmann_json::nlohmann_json)
add_dependencies(puddlewick_tests bake)
