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

function(vivakor_voice_clip name lang)
  set(out ${VIVAKOR_SOUND_DIR}/${name}.wav)
  set(text ${VIVAKOR_ASSET_DIR}/clips/${name}.txt)
  add_custom_command(OUTPUT ${out}
    COMMAND ${Python3_EXECUTABLE} ${VIVAKOR_AUDIO_TOOL} voice --lang ${lang} --text ${text} --out ${out}
    DEPENDS ${text} ${VIVAKOR_AUDIO_TOOL}
    COMMENT "Voice clip ${name}" VERBATIM)
  set(VIVAKOR_SOUND_FILES ${VIVAKOR_SOUND_FILES} ${out} PARENT_SCOPE)
endfunction()

function(vivakor_sound name)
  set(out ${VIVAKOR_SOUND_DIR}/${name}.wav)
  add_custom_command(OUTPUT ${out}
    COMMAND ${Python3_EXECUTABLE} ${VIVAKOR_AUDIO_TOOL} sound ${name} --out ${out}
    DEPENDS ${VIVAKOR_AUDIO_TOOL}
    COMMENT "Sound ${name}" VERBATIM)
  set(VIVAKOR_SOUND_FILES ${VIVAKOR_SOUND_FILES} ${out} PARENT_SCOPE)
endfunction()

function(vivakor_music name style)
  set(out ${VIVAKOR_SOUND_DIR}/${name}.wav)
  add_custom_command(OUTPUT ${out}
    COMMAND ${Python3_EXECUTABLE} ${VIVAKOR_AUDIO_TOOL} music ${style} --out ${out}
    DEPENDS ${VIVAKOR_AUDIO_TOOL}
    COMMENT "Music loop ${name}" VERBATIM)
  set(VIVAKOR_SOUND_FILES ${VIVAKOR_SOUND_FILES} ${out} PARENT_SCOPE)
endfunction()

include(${VIVAKOR_ASSET_DIR}/audio_manifest.cmake)

# Sounds dropped from the tables leave no stale file behind for the app to find.
file(GLOB vivakor_existing_sounds ${VIVAKOR_SOUND_DIR}/*.wav)
foreach(f ${vivakor_existing_sounds})
  if(NOT f IN_LIST VIVAKOR_SOUND_FILES)
    file(REMOVE ${f})
  endif()
endforeach()

add_custom_target(assets ALL DEPENDS ${VIVAKOR_SOUND_FILES})
