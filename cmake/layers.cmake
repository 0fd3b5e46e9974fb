# Each layer is a library whose headers live under src/. puddlewick_layer() makes the target and
# a check that fails the build when one of its files includes a layer it may not lean on.
set(PUDDLEWICK_SRC ${CMAKE_SOURCE_DIR}/src)

function(puddlewick_layer name)
  cmake_parse_arguments(L "" "DIR" "ALLOW;LIBS;PUBLIC_LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${L_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${L_DIR}/*.h)
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PUDDLEWICK_SRC})
  target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS} PRIVATE ${L_LIBS})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layers.ok)
  string(REPLACE ";" "," allowed "${L_ALLOW}")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/check_layers.py ${L_DIR} ${PUDDLEWICK_SRC} "${allowed}"
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${headers} ${CMAKE_SOURCE_DIR}/tools/check_layers.py
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  add_custom_target(${name}_layers DEPENDS ${stamp})
  add_dependencies(${name} ${name}_layers)
endfunction()
