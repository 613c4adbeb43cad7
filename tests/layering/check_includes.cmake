# Fails when a source file includes a header of a layer above its own.
#
#   cmake -DSOURCE_DIR=<project root> "-DINCLUDE_ROOTS=<folder|...>" -P check_includes.cmake
#
# Every #include is resolved the way the compiler finds it: quoted ones first
# beside the including file, then in INCLUDE_ROOTS (the include folders of our
# targets). Includes that resolve to no file of the project (Qt, Boost, the
# standard library, generated files) are not ours and are skipped. The folder of
# the including file and of the included header each give a layer; a layer may
# include itself and the layers it uses, directly or through others.

cmake_minimum_required(VERSION 3.16)

# One line per layer: name | folders (relative to SOURCE_DIR) | layers it uses.
# A file belongs to the layer of the longest folder that holds it, so a folder
# inside another one can be a layer of its own. Files that move inside a folder
# need no change here.
set(LAYERS
  # The product, lowest first.
  "core | mirell_core |"
  "sdk | mirell_framework | core"
  "framework | tarvik_framework/src | sdk"
  "qt_objects | tarvik_framework/src/tarvik/qt tarvik_framework/src/tarvik_framework_qt.h | framework"
  "picture | tarvik_framework/src/tarvik/picture | framework"
  "renderer | tarvik_framework/qt3d | qt_objects picture"
  "qml_types | tarvik_framework/src/tarvik/qml | renderer"
  "scene | tarvik_framework/qt3d/tarvik/qml_scene | qml_types"
  "app | app qml | scene"

  # Our tools: the moc3 writer lays files out from the core's own table.
  "moc3_writer | tools/moc3_writer | core"
  "model_generator | tools/model_generator | moc3_writer"
  "model_folder_kit | tools/model_folder_kit | moc3_writer"
  "test_model | tools/test_model | model_folder_kit"
  "demo_model | tools/demo_model | model_folder_kit"
  "artwork | tools/artwork |"
  "scene_snapshot | tools/scene_snapshot | scene"
  "snapshot | tools/snapshot | scene_snapshot"
  "window_shots | tools/window_shots | app scene_snapshot"

  # Tests use the layer they test, the tools that make their models, and the
  # test support of their layer and of the layers below.
  "test_support | tests/support |"
  "core_tests | tests/mirell_core | core moc3_writer test_support"
  "sdk_tests | tests/mirell_framework | sdk core_tests"
  "framework_tests | tests/tarvik_framework | framework_test_support"
  "framework_test_support | tests/tarvik_framework/support | framework sdk_tests model_folder_kit"
  "qt_objects_tests | tests/tarvik_framework/qt | qt_objects framework_tests"
  "picture_tests | tests/tarvik_framework/picture | picture framework_tests"
  "renderer_tests | tests/tarvik_framework/qt3d | renderer_test_support"
  "renderer_test_support | tests/tarvik_framework/qt3d/support | scene scene_snapshot qt_objects_tests"
  "qml_types_tests | tests/tarvik_framework/qml | qml_types renderer_test_support"
  "app_tests | tests/app | app framework_tests"
  "ui_tests | tests/qml | app_tests renderer_tests"
  "tool_tests | tests/tools | test_support"
  "moc3_writer_tests | tests/tools/moc3_writer | moc3_writer tool_tests"
  "model_folder_kit_tests | tests/tools/model_folder_kit | model_folder_kit tool_tests"
  "model_generator_tests | tests/tools/model_generator | model_generator tool_tests"
  "test_model_tests | tests/tools/test_model | test_model tool_tests"
  "demo_model_tests | tests/tools/demo_model | demo_model framework tool_tests"
  "snapshot_tests | tests/tools/snapshot | snapshot framework_test_support tool_tests"

  # Benchmarks, like tests, use the layer they measure.
  "core_benchmarks | bench/mirell_core | core model_generator"
  "sdk_benchmarks | bench/mirell_framework | sdk model_generator"
  "framework_benchmarks | bench/tarvik_framework | scene picture sdk_benchmarks scene_snapshot test_support"
  "startup_benchmarks | bench/startup | scene scene_snapshot model_generator"
  "benchmark_table | bench/table | sdk sdk_benchmarks"
)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
string(REPLACE "|" ";" INCLUDE_ROOTS "${INCLUDE_ROOTS}") # "|" separates them on the command line

# ---- The table --------------------------------------------------------------

set(all_layers "")
set(all_folders "")
foreach(line IN LISTS LAYERS)
  string(REPLACE "|" ";" fields "${line}")
  list(LENGTH fields field_count)
  if(NOT field_count EQUAL 3)
    message(FATAL_ERROR "layer line \"${line}\" needs three fields: name | folders | layers it uses")
  endif()
  list(GET fields 0 name)
  list(GET fields 1 folders)
  list(GET fields 2 uses)
  string(STRIP "${name}" name)
  separate_arguments(folders UNIX_COMMAND "${folders}")
  separate_arguments(uses UNIX_COMMAND "${uses}")
  list(APPEND all_layers ${name})
  set(uses_${name} ${uses})
  foreach(folder IN LISTS folders)
    list(APPEND all_folders ${folder})
    set(layer_of_${folder} ${name})
  endforeach()
endforeach()

foreach(name IN LISTS all_layers)
  foreach(used IN LISTS uses_${name})
    if(NOT used IN_LIST all_layers)
      message(FATAL_ERROR "layer ${name} uses \"${used}\", which is no layer of the table")
    endif()
  endforeach()
endforeach()

# What each layer may include: itself and everything it uses, directly or not.
foreach(name IN LISTS all_layers)
  set(reach ${name})
  set(pending ${uses_${name}})
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND pending ${uses_${next}})
    endif()
  endwhile()
  set(reach_${name} ${reach})
endforeach()

# The layer of a file given relative to SOURCE_DIR, or "" when no folder holds it.
function(layer_of relative out)
  set(best "")
  set(best_length 0)
  foreach(folder IN LISTS all_folders)
    string(LENGTH "${folder}" length)
    string(FIND "${relative}/" "${folder}/" position)
    if(position EQUAL 0 AND length GREATER best_length)
      set(best ${layer_of_${folder}})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# ---- The check --------------------------------------------------------------

set(checked_top_folders "")
foreach(folder IN LISTS all_folders)
  string(REGEX REPLACE "/.*" "" top "${folder}")
  list(APPEND checked_top_folders ${top})
endforeach()
list(REMOVE_DUPLICATES checked_top_folders)

set(sources "")
foreach(top IN LISTS checked_top_folders)
  file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${top}/*.h" "${SOURCE_DIR}/${top}/*.hpp"
       "${SOURCE_DIR}/${top}/*.cpp" "${SOURCE_DIR}/${top}/*.cc")
  list(APPEND sources ${found})
endforeach()
if(NOT sources)
  message(FATAL_ERROR "no source file found under ${SOURCE_DIR}")
endif()

set(problems "")
set(unmapped "")
foreach(source IN LISTS sources)
  layer_of("${source}" own_layer)
  if(NOT own_layer)
    list(APPEND unmapped "${source}")
    continue()
  endif()
  get_filename_component(source_folder "${SOURCE_DIR}/${source}" DIRECTORY)
  # One list entry per line: the characters that CMake lists treat specially go
  # first (no include path holds them), so that line numbers stay true.
  file(READ "${SOURCE_DIR}/${source}" text)
  string(REGEX REPLACE "[][;\\]" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(line_number 0)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(delimiter "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    set(candidates "")
    if(delimiter STREQUAL "\"")
      list(APPEND candidates "${source_folder}")
    endif()
    list(APPEND candidates ${INCLUDE_ROOTS})
    set(resolved "")
    foreach(root IN LISTS candidates)
      if(EXISTS "${root}/${header}" AND NOT IS_DIRECTORY "${root}/${header}")
        get_filename_component(resolved "${root}/${header}" REALPATH)
        break()
      endif()
    endforeach()
    if(NOT resolved)
      continue()
    endif()
    file(RELATIVE_PATH resolved_relative "${SOURCE_DIR}" "${resolved}")
    if(resolved_relative MATCHES "^\\.\\./")
      continue()
    endif()
    layer_of("${resolved_relative}" header_layer)
    if(NOT header_layer)
      list(APPEND unmapped "${resolved_relative}")
    elseif(NOT header_layer IN_LIST reach_${own_layer})
      list(APPEND problems
           "${source}:${line_number}: layer ${own_layer} includes ${header} of layer ${header_layer}, which it does not use")
    endif()
  endforeach()
endforeach()

list(REMOVE_DUPLICATES unmapped)
foreach(file IN LISTS unmapped)
  list(APPEND problems "${file}: no layer of the table holds this file; add its folder to LAYERS")
endforeach()
if(problems)
  foreach(problem IN LISTS problems)
    message(NOTICE "${problem}")
  endforeach()
  list(LENGTH problems problem_count)
  message(FATAL_ERROR "${problem_count} layering problem(s), listed above")
endif()
list(LENGTH sources source_count)
message(STATUS "Checked the includes of ${source_count} files")
