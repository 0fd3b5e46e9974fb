# Sound: ABC tunes and effect recipes in assets/sound/ are baked to Ogg Vorbis by
# tools/bake/sound/bake_sound.py. One command per sound, so a bake only redoes the
# sounds whose source (or the bake scripts) changed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(tool abc2midi fluidsynth sox soxi oggenc)
  find_program(PUDDLEWICK_TOOL_${tool} ${tool})
  if(NOT PUDDLEWICK_TOOL_${tool})
    message(FATAL_ERROR "${tool} is missing: the sound bake needs abcmidi, fluidsynth, sox, "
                        "libsox-fmt-all and vorbis-tools (./run installs them)")
  endif()
endforeach()
set(PUDDLEWICK_SOUNDFONT /usr/share/sounds/sf3/FluidR3Mono_GM.sf3 CACHE FILEPATH
    "General MIDI sound font the tunes are rendered with")
if(NOT EXISTS ${PUDDLEWICK_SOUNDFONT})
  message(FATAL_ERROR "sound font ${PUDDLEWICK_SOUNDFONT} is missing (package fluidr3mono-gm-soundfont)")
endif()

set(sound_src ${CMAKE_CURRENT_SOURCE_DIR}/sound)
set(sound_tools ${PROJECT_SOURCE_DIR}/tools/bake/sound)
set(sound_scripts ${sound_tools}/bake_sound.py ${sound_tools}/sound_check.py ${sound_tools}/swept_noise.sh)
file(GLOB sound_music CONFIGURE_DEPENDS ${sound_src}/music/*.abc)
file(GLOB sound_effects CONFIGURE_DEPENDS ${sound_src}/effects/*.abc ${sound_src}/effects/*.sh)

set(sound_outputs)
set(sound_names)
foreach(src ${sound_music} ${sound_effects})
  get_filename_component(name ${src} NAME_WE)
  if(name IN_LIST sound_names)
    message(FATAL_ERROR "two sound sources are both called '${name}'")
  endif()
  list(APPEND sound_names ${name})
  if(src IN_LIST sound_music)
    set(kind music)
  else()
    set(kind effect)
  endif()
  set(out ${PUDDLEWICK_ASSETS_OUT}/sound/${name}.ogg)
  add_custom_command(OUTPUT ${out}
    COMMAND ${Python3_EXECUTABLE} ${sound_tools}/bake_sound.py ${kind} ${src} ${out}
            --soundfont ${PUDDLEWICK_SOUNDFONT}
    DEPENDS ${src} ${sound_scripts}
    COMMENT "Baking sound ${name}"
    VERBATIM)
  list(APPEND sound_outputs ${out})
endforeach()

add_custom_target(assets_sound DEPENDS ${sound_outputs})
add_dependencies(assets assets_sound)
