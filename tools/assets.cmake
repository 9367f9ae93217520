# Generated sounds: voice clips (espeak-ng), effects and music loops (sox), made into
# ${CMAKE_BINARY_DIR}/assets/sounds/ by tools/make_audio.py. One custom command per file,
# so a changed line of text remakes only its own clip.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(VIVAKOR_ESPEAK espeak-ng REQUIRED)
find_program(VIVAKOR_SOX sox REQUIRED)

set(VIVAKOR_AUDIO_TOOL ${CMAKE_SOURCE_DIR}/tools/make_audio.py)
set(VIVAKOR_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(VIVAKOR_SOUND_DIR ${VIVAKOR_ASSET_DIR}/sounds)
file(MAKE_DIRECTORY ${VIVAKOR_SOUND_DIR})

# The manifest is remade whenever one of its inputs changes (or appears).
file(GLOB VIVAKOR_AUDIO_INPUTS CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/voice/*.tsv
  ${CMAKE_SOURCE_DIR}/data/ESERCIZI/SCR_E*_TESTO.ini
  ${CMAKE_SOURCE_DIR}/tools/exercise_poses.tsv
  ${CMAKE_SOURCE_DIR}/tools/asset_names_from_data.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VIVAKOR_AUDIO_INPUTS} ${VIVAKOR_AUDIO_TOOL})

execute_process(
  COMMAND ${Python3_EXECUTABLE} ${VIVAKOR_AUDIO_TOOL} manifest --build ${VIVAKOR_ASSET_DIR}
  RESULT_VARIABLE vivakor_manifest_result)
if(NOT vivakor_manifest_result EQUAL 0)
  message(FATAL_ERROR "tools/make_audio.py manifest failed")
endif()

set(VIVAKOR_SOUND_FILES "")

# One generated sound: make_audio.py <args> --out <name>.wav, remade when `deps` change.
function(vivakor_make_sound name comment deps)
  set(out ${VIVAKOR_SOUND_DIR}/${name}.wav)
  add_custom_command(OUTPUT ${out}
    COMMAND ${Python3_EXECUTABLE} ${VIVAKOR_AUDIO_TOOL} ${ARGN} --out ${out}
    DEPENDS ${deps} ${VIVAKOR_AUDIO_TOOL}
    COMMENT "${comment} ${name}" VERBATIM)
  set(VIVAKOR_SOUND_FILES ${VIVAKOR_SOUND_FILES} ${out} PARENT_SCOPE)
endfunction()

# The three kinds the manifest lists.
macro(vivakor_voice_clip name lang)
  vivakor_make_sound(${name} "Voice clip" ${VIVAKOR_ASSET_DIR}/clips/${name}.txt
    voice --lang ${lang} --text ${VIVAKOR_ASSET_DIR}/clips/${name}.txt)
endmacro()
macro(vivakor_sound name)
  vivakor_make_sound(${name} "Sound" "" sound ${name})
endmacro()
macro(vivakor_music name style)
  vivakor_make_sound(${name} "Music loop" "" music ${style})
endmacro()

include(${VIVAKOR_ASSET_DIR}/audio_manifest.cmake)

# Sounds dropped from the tables leave no stale file behind for the app to find.
file(GLOB vivakor_existing_sounds ${VIVAKOR_SOUND_DIR}/*.wav)
foreach(f ${vivakor_existing_sounds})
  if(NOT f IN_LIST VIVAKOR_SOUND_FILES)
    file(REMOVE ${f})
  endif()
endforeach()

add_custom_target(assets ALL DEPENDS ${VIVAKOR_SOUND_FILES})
