# Every external package the project uses, found once for all folders.
find_package(PkgConfig REQUIRED)

# ZeroMQ: the static library scripts/build-zeromq.sh builds, with only the
# transports the program speaks, or else the system's shared one (which
# loads its security and multicast libraries on every start).
set(DADOVIZUD_ZMQ_PREFIX "/opt/dadovizud/libzmq-4.3.4" CACHE PATH "Where scripts/build-zeromq.sh installs ZeroMQ")
if(EXISTS "${DADOVIZUD_ZMQ_PREFIX}/lib/cmake/ZeroMQ/ZeroMQConfig.cmake")
  find_package(ZeroMQ CONFIG REQUIRED PATHS "${DADOVIZUD_ZMQ_PREFIX}" NO_DEFAULT_PATH)
  find_package(cppzmq REQUIRED)
  set(DADOVIZUD_ZMQ cppzmq-static)
  message(STATUS "ZeroMQ: static, from ${DADOVIZUD_ZMQ_PREFIX}")
else()
  # A build folder that had the lean library before must not keep finding it.
  unset(ZeroMQ_DIR CACHE)
  pkg_check_modules(ZMQ REQUIRED IMPORTED_TARGET libzmq)
  find_package(cppzmq REQUIRED)
  set(DADOVIZUD_ZMQ cppzmq)
  message(STATUS "ZeroMQ: the system's shared library (run scripts/build-zeromq.sh for the lean one)")
endif()
find_package(nlohmann_json 3 REQUIRED)
find_package(Threads REQUIRED)

if(DADOVIZUD_BUILD_UI)
  find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Network)
  find_package(pugixml REQUIRED)
  pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
  pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
  pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
endif()

if(DADOVIZUD_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(DADOVIZUD_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
