# Colouring pages: each SVG in pages/ is baked into its outline, region map, icon and description
# under ${PUDDLEWICK_ASSETS_OUT}/pictures, where the colouring screen loads them by name.
# One command per page, so ninja bakes them side by side and skips a page whose inputs are unchanged.
set(pages_out ${PUDDLEWICK_ASSETS_OUT}/pictures)
file(GLOB pages_svgs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pages/*.svg)
set(pages_outputs)
foreach(page ${pages_svgs})
  get_filename_component(name ${page} NAME_WE)
  set(baked ${pages_out}/${name}.page.json ${pages_out}/${name}_outline.png ${pages_out}/${name}_reg.png
    ${pages_out}/${name}_icon.png)
  add_custom_command(
    OUTPUT ${baked}
    COMMAND bake --colouring --out ${pages_out} ${page}
    DEPENDS ${page} bake
    COMMENT "Baking colouring page ${name}"
    VERBATIM)
  list(APPEND pages_outputs ${baked})
endforeach()
add_custom_target(assets_pages DEPENDS ${pages_outputs})
add_dependencies(assets assets_pages)
