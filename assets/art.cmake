# Art: each SVG sheet in art/ is baked into atlas pages and a manifest under ${PUDDLEWICK_ASSETS_OUT}/art,
# at its own scale and as the smaller set that small screens load.
# One command per sheet, so ninja bakes them side by side and skips a sheet whose inputs are unchanged.
set(art_settings ${CMAKE_CURRENT_SOURCE_DIR}/art/sheets.json)
set(art_out ${PUDDLEWICK_ASSETS_OUT}/art)
file(GLOB art_sheets CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/*.svg)
set(art_outputs)
foreach(sheet ${art_sheets})
  get_filename_component(name ${sheet} NAME_WE)
  set(manifest ${art_out}/${name}.atlas.json)
  set(small_manifest ${art_out}/${name}.small.atlas.json)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/art/${name}.baked)
  add_custom_command(
    OUTPUT ${manifest} ${small_manifest} ${stamp}
    COMMAND bake --settings ${art_settings} --out ${art_out} ${sheet}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sheet} ${art_settings} bake
    COMMENT "Baking art sheet ${name}"
    VERBATIM)
  list(APPEND art_outputs ${manifest} ${stamp})
endforeach()
add_custom_target(assets_art DEPENDS ${art_outputs})
add_dependencies(assets assets_art)
