# Adds a folder when it has a CMakeLists.txt; folders appear as their windows
# are built. DADOVIZUD_SKIP lists folders to leave out of a local build (for
# example one that someone is in the middle of changing).
set(DADOVIZUD_SKIP "" CACHE STRING "Folders to leave out of the build")
function(dadovizud_add_folder dir)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  if(relative IN_LIST DADOVIZUD_SKIP)
    return()
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# A library made of every .cpp file of its folder. Folders are shared by
# several developers, so new files join the target without editing the list.
function(dadovizud_folder_library target)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# A GoogleTest executable from every .cpp file of a test folder. Extra
# arguments are the libraries under test. Tests run offscreen and are told
# where "skin.zip" and the stand-in programs are (one variable only: the test
# discovery splits a list of them). Qt tests run offscreen: their TestMain
# sets QT_QPA_PLATFORM when it is unset. A folder with its own
# TestMain.cpp, or one that links qt_test_main (window tests need a
# QApplication), gets no GoogleTest main.
function(dadovizud_folder_tests target)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/TestMain.cpp OR "qt_test_main" IN_LIST ARGN)
    set(gtest_main_target GTest::gtest)
  else()
    set(gtest_main_target GTest::gtest_main)
  endif()
  target_link_libraries(${target} PRIVATE ${ARGN} ${gtest_main_target} GTest::gmock Threads::Threads)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Tests of the StandInAdapter fixture run the stand-in adapter process, and
  # those of fixtures named "...OnAdapterPorts" run the program where it
  # reaches the adapter's fixed ports. While one runs, a test elsewhere that
  # expects no adapter process would find it, or a stand-in would get
  # requests it does not expect: they share one lock.
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "-StandInAdapter.*:*OnAdapterPorts.*"
    PROPERTIES ENVIRONMENT "DADOVIZUD_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "StandInAdapter.*:*OnAdapterPorts.*"
    PROPERTIES ENVIRONMENT "DADOVIZUD_BIN_DIR=${CMAKE_BINARY_DIR}/bin" RESOURCE_LOCK adapter_ports)
endfunction()
