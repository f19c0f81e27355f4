# Helpers that keep each folder's build file short: a module is every .cpp in
# one folder, so adding a source file needs no build-file edit.

# suite_library(NAME DIR [DEPS ...]): a static library of DIR/*.cpp (and
# DIR/data/*.cpp when SUBDIRS data is given), includes from the repository root.
function(suite_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;SUBDIRS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(sub ${ARG_SUBDIRS})
    file(GLOB more CONFIGURE_DEPENDS ${dir}/${sub}/*.cpp)
    list(APPEND srcs ${more})
  endforeach()
  foreach(ex ${ARG_EXCLUDE})
    list(REMOVE_ITEM srcs ${dir}/${ex})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# suite_tests(NAME DIR DEPS...): one GoogleTest executable of every .cpp under DIR,
# registered with ctest; run from the build folder of DIR's parent.
function(suite_tests name dir)
  if(NOT SUITE_TESTS)
    return()
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" SUITE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  # Tests never need a display or a sound card. (Set after discovery:
  # PROPERTIES of gtest_discover_tests cannot carry a list.)
  set(env_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_env.cmake)
  file(WRITE ${env_file}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
endfunction()

# suite_fuzzers(DIR DEPS...): with SUITE_FUZZ (clang), every DIR/*.cpp is a
# libFuzzer target fuzz_<name>; scripts/checks/fuzz.sh runs them all.
function(suite_fuzzers dir)
  if(NOT SUITE_FUZZ)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(src ${srcs})
    get_filename_component(base ${src} NAME_WE)
    add_executable(fuzz_${base} ${src})
    target_link_libraries(fuzz_${base} PRIVATE ${ARGN})
    target_link_options(fuzz_${base} PRIVATE -fsanitize=fuzzer)
    # Where a target finds the real data files it damages.
    target_compile_definitions(fuzz_${base} PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  endforeach()
endfunction()
