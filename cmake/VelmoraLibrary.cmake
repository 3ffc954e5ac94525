# velmora_library(NAME DIR [GUI] LINKS ...): a static library of every .cpp in DIR
# (wx_*.cpp files belong to the GUI library of the folder, all others to the core).
function(velmora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# velmora_test(FOLDER [GUI] LINKS ...): one GoogleTest executable FOLDER_tests of every .cpp
# under tests/FOLDER (its subfolders mirror the module's); shared fixture headers lie in
# tests/FOLDER itself, fixture files in tests/FOLDER/data. GUI tests carry the CTest label "gui".
function(velmora_test folder)
  cmake_parse_arguments(ARG "GUI" "" "LINKS" ${ARGN})
  set(name ${folder}_tests)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "^${dir}/data/")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${dir})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VELMORA_TEST_DATA="${dir}/data"
    VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELMORA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(ARG_GUI)
    gtest_discover_tests(${name} PROPERTIES LABELS gui DISCOVERY_TIMEOUT 60
      DISCOVERY_MODE PRE_TEST)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
