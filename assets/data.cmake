# Designer data, rigs and fonts are copied as they are.
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} data/* rigs/* fonts/*)
set(data_outputs)
foreach(f ${data_files})
  add_custom_command(OUTPUT ${PUDDLEWICK_ASSETS_OUT}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${f} ${PUDDLEWICK_ASSETS_OUT}/${f}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  list(APPEND data_outputs ${PUDDLEWICK_ASSETS_OUT}/${f})
endforeach()
add_custom_target(assets_data DEPENDS ${data_outputs})
add_dependencies(assets assets_data)
