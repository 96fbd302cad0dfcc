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
  find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Network DBus)
  find_package(pugixml REQUIRED)
  pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
  pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
  pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
  # The skin reader's XML and zip libraries are linked into the program where
  # their static archives exist: two shared libraries fewer to load at every
  # start.
  if(TARGET pugixml::static)
    set(DADOVIZUD_PUGIXML pugixml::static)
  else()
    set(DADOVIZUD_PUGIXML pugixml::pugixml)
  endif()
  find_library(DADOVIZUD_MINIZIP_ARCHIVE libminizip.a)
  if(DADOVIZUD_MINIZIP_ARCHIVE)
    find_package(ZLIB REQUIRED)
    add_library(dadovizud_minizip_static STATIC IMPORTED)
    set_target_properties(dadovizud_minizip_static PROPERTIES IMPORTED_LOCATION "${DADOVIZUD_MINIZIP_ARCHIVE}"
      INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
    set(DADOVIZUD_MINIZIP dadovizud_minizip_static)
  else()
    set(DADOVIZUD_MINIZIP PkgConfig::MINIZIP)
  endif()
endif()

if(DADOVIZUD_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(DADOVIZUD_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
