# Installing the program and packing it as Debian packages.
#
# The program keeps "skin.zip" beside itself, so both go to a folder of their
# own (lib/dadovizud) and bin/DaDovizud links to it; the program resolves the
# link to find its folder. The stand-in adapter is a component of its own and
# so a package of its own: a panel never gets it with the program.
include(GNUInstallDirs)

set(dadovizud_program_dir lib/dadovizud)
set(dadovizud_app_id org.dadovizud.DaDovizud)
# The date of the release the project's version names; set it with the version.
set(dadovizud_release_date 2026-12-13)
# The links bin/ gets are made here first, then installed as they are.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)

if(TARGET DaDovizud)
  install(TARGETS DaDovizud RUNTIME DESTINATION ${dadovizud_program_dir} COMPONENT program)
  install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/skin.zip DESTINATION ${dadovizud_program_dir}
    COMPONENT program)

  file(CREATE_LINK ../${dadovizud_program_dir}/DaDovizud ${CMAKE_BINARY_DIR}/install/DaDovizud SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/install/DaDovizud DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)

  foreach(size 16 32 48 64 128 256)
    install(FILES ${CMAKE_BINARY_DIR}/skins/images/logo_${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${dadovizud_app_id}.png COMPONENT program)
  endforeach()
  install(FILES packaging/${dadovizud_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    COMPONENT program)
  configure_file(packaging/${dadovizud_app_id}.metainfo.xml ${CMAKE_BINARY_DIR}/install/${dadovizud_app_id}.metainfo.xml
    @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/install/${dadovizud_app_id}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
  # Offered, not enabled: the README tells how a panel turns it on.
  install(FILES packaging/${dadovizud_app_id}-autostart.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/dadovizud
    RENAME ${dadovizud_app_id}.desktop COMPONENT program)
endif()

install(TARGETS KdCloudAdapter Corvane RUNTIME DESTINATION lib/dadovizud-adapter-sim COMPONENT adaptersim)
file(CREATE_LINK ../lib/dadovizud-adapter-sim/KdCloudAdapter ${CMAKE_BINARY_DIR}/install/KdCloudAdapter SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install/KdCloudAdapter DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT adaptersim)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dadovizud)
set(CPACK_PACKAGE_VENDOR "DaDovizud developers")
set(CPACK_PACKAGE_CONTACT "DaDovizud developers <dadovizud@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL program adaptersim)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The crash report's backtrace names functions from the dynamic symbol table,
# which stripping keeps.
set(CPACK_STRIP_FILES ON)
# The shared libraries the binaries link are found by dpkg-shlibdeps; the
# Qt platform plugins, a font for Chinese and the QR library are loaded at
# run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME dadovizud)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wqy-microhei | fonts-noto-cjk, libqrencode4")
# Each description's first line is its package's summary.
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "Operator program of the CNC cloud gateway
Shows what the local adapter service reports and forwards the operator's
commands and settings to it.")
set(CPACK_DEBIAN_ADAPTERSIM_PACKAGE_NAME dadovizud-adapter-sim)
set(CPACK_DEBIAN_ADAPTERSIM_DESCRIPTION "Stand-in adapter for trying DaDovizud without the real service
KdCloudAdapter answers the program's requests with plausible data and starts
the CNC stand-in Corvane; for development and demonstration only.")
include(CPack)
