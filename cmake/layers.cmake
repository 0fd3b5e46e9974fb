# Each layer is a library whose headers live under src/. puddlewick_layer() makes the target and
# a check that fails the build when one of its files includes a layer it may not lean on.
set(PUDDLEWICK_SRC ${CMAKE_SOURCE_DIR}/src)

# A layer is one folder (DIR) or, for parts of the game that lean on each other both ways, several
# folders built as one library (DIRS); each folder may include the others of its layer. A sub-folder
# with its own CMakeLists.txt is a layer of its own (a place's scenes beside the layer that owns the
# place) and is left out of its parent.
function(puddlewick_layer name)
  cmake_parse_arguments(L "" "DIR" "DIRS;ALLOW;LIBS;PUBLIC_LIBS" ${ARGN})
  set(dirs ${L_DIR} ${L_DIRS})
  set(sources)
  set(headers)
  set(own)
  foreach(d ${dirs})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${d}/*.cpp)
    file(GLOB_RECURSE h CONFIGURE_DEPENDS ${d}/*.h)
    file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${d}/*/CMakeLists.txt)
    foreach(n ${nested})
      get_filename_component(nested_dir ${n} DIRECTORY)
      list(FILTER s EXCLUDE REGEX "^${nested_dir}/")
      list(FILTER h EXCLUDE REGEX "^${nested_dir}/")
    endforeach()
    list(APPEND sources ${s})
    list(APPEND headers ${h})
    file(RELATIVE_PATH rel ${PUDDLEWICK_SRC} ${d})
    list(APPEND own ${rel})
  endforeach()
  if(NOT sources)  # a layer whose folders are still empty
    set(empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${empty} "")
    list(APPEND sources ${empty})
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PUDDLEWICK_SRC})
  target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS} PRIVATE ${L_LIBS})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layers.ok)
  set(checks)
  foreach(d ${dirs})
    set(allowed_list ${L_ALLOW} ${own})
    string(REPLACE ";" "," allowed "${allowed_list}")
    list(APPEND checks COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/check_layers.py ${d} ${PUDDLEWICK_SRC} "${allowed}")
  endforeach()
  add_custom_command(
    OUTPUT ${stamp}
    ${checks}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${headers} ${CMAKE_SOURCE_DIR}/tools/check_layers.py
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  add_custom_target(${name}_layers DEPENDS ${stamp})
  add_dependencies(${name} ${name}_layers)
endfunction()

# A mini-game: the layer of the folder it is called from (or DIR), leaning on everything a game may
# use. A game under src/minigames is linked into the game; its scenes are registered by its own
# registration function, one line in src/app/game.cpp. A game elsewhere (a test's) is linked by
# whoever plays it.
set(PUDDLEWICK_GAME_ALLOW
    "engine/core;engine/storage;engine/render;engine/physics;engine/audio;engine/input;engine/ui;engine/animation;foundation;characters;town;economy;minigames/framework")
function(puddlewick_game name)
  cmake_parse_arguments(G "" "DIR" "LIBS;ALLOW" ${ARGN})
  if(NOT G_DIR)
    set(G_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY PUDDLEWICK_GAMES ${name})
  endif()
  puddlewick_layer(${name} DIR ${G_DIR}
    ALLOW "${PUDDLEWICK_GAME_ALLOW};${G_ALLOW}"
    PUBLIC_LIBS engine foundation world economy minigames
    LIBS nlohmann_json::nlohmann_json ${G_LIBS})
endfunction()

# A folder that is not a layer of the game (the app, the tests, the benchmarks, the tools) has its
# includes checked the same way, before `target` builds: it may lean only on the folders allowed.
function(puddlewick_include_check target)
  cmake_parse_arguments(C "" "DIR" "ALLOW" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${C_DIR}/*.cpp ${C_DIR}/*.h)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${C_DIR})
  string(MAKE_C_IDENTIFIER "${rel}" id)
  string(REPLACE ";" "," allowed "${C_ALLOW}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${id}.includes.ok)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/check_layers.py ${C_DIR} ${PUDDLEWICK_SRC} "${allowed}"
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/tools/check_layers.py
    COMMENT "Checking the includes of ${rel}"
    VERBATIM)
  add_custom_target(${id}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${id}_includes)
endfunction()
