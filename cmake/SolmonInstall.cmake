# cmake --install build --prefix P: the programs in P/bin, the shipped data
# (defaults project, weather files, help, manual) in P/share/solmon, the
# desktop entry, the icon, the project files' MIME type and the AppStream
# metadata under P/share. The programs find their data relative to
# themselves (bin/../share/solmon), so the tree can be moved.
# cpack -G DEB (in build/) makes a Debian package of the same files.
include(GNUInstallDirs)
set(SOLMON_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/solmon)
set(SOLMON_BIN ${CMAKE_BINARY_DIR}/bin)

install(TARGETS solmon-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${SOLMON_BIN}/Defaults.SMN ${SOLMON_BIN}/US.WEA ${SOLMON_BIN}/WORLD.WEA
  ${SOLMON_BIN}/US.LOC ${SOLMON_BIN}/WORLD.LOC DESTINATION ${SOLMON_DATA_INSTALL_DIR})
if(TARGET solmon)
  install(TARGETS solmon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${SOLMON_BIN}/SOLMON.html ${SOLMON_BIN}/SOLMON_MANUAL.PDF ${SOLMON_BIN}/SOLMON_MANUAL.html
    DESTINATION ${SOLMON_DATA_INSTALL_DIR})
  install(FILES ${CMAKE_SOURCE_DIR}/data/solmon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # Project files open Solmon from the file manager: their MIME type (by name
  # and by content), and what software centres show.
  install(FILES ${CMAKE_SOURCE_DIR}/data/solmon-project.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME solmon.xml)
  install(FILES ${CMAKE_SOURCE_DIR}/data/org.solmon.Solmon.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${CMAKE_SOURCE_DIR}/data/solmon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solmon)
set(CPACK_PACKAGE_VENDOR "Solmon")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design of solar heating systems from monthly climate data")
set(CPACK_PACKAGE_DESCRIPTION
  "Solmon estimates month by month how much of a building's heating and hot-water load a solar "
  "heating system covers, the auxiliary energy it still needs and the life-cycle savings.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Solmon developers <solmon@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the Qt libraries the programs link, by dpkg-shlibdeps
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
