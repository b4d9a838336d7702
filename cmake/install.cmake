# What `cmake --install` lays out under the prefix, and the Debian package
# made of it (cpack, scripts/package):
#   bin/blockfuze                        the game
#   lib/blockfuze/libblockfuze_sdl.so    its window and drawing module
#   share/blockfuze/                     the data assets, and fonts/ the faces the window draws with
#   share/applications/blockfuze.desktop the menu entry, with its icons in share/icons/hicolor
#   share/doc/blockfuze/NOTICES.txt      what the builds carry from others
# The binary finds the module and the assets relative to its own folder, so
# any prefix works; the paths are fixed here, not per system (no multiarch
# folder), for the binary knows them from when it was compiled.

set(BLOCKFUZE_INSTALL_BIN bin)
set(BLOCKFUZE_INSTALL_MODULE lib/blockfuze)
set(BLOCKFUZE_INSTALL_DATA share/blockfuze)
file(RELATIVE_PATH BLOCKFUZE_INSTALLED_MODULE /prefix/${BLOCKFUZE_INSTALL_BIN} /prefix/${BLOCKFUZE_INSTALL_MODULE})
file(RELATIVE_PATH BLOCKFUZE_INSTALLED_ASSETS /prefix/${BLOCKFUZE_INSTALL_BIN} /prefix/${BLOCKFUZE_INSTALL_DATA})

macro(blockfuze_install_rules)
  # The icon at the sizes desktops look for, drawn as the web build's is.
  find_program(BLOCKFUZE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  set(BLOCKFUZE_ICON_SIZES 16 22 24 32 48 64 128 256 512)
  set(BLOCKFUZE_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
  set(BLOCKFUZE_ICON_FILES)
  foreach(size IN LISTS BLOCKFUZE_ICON_SIZES)
    list(APPEND BLOCKFUZE_ICON_FILES ${BLOCKFUZE_ICON_DIR}/icon-${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${BLOCKFUZE_ICON_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BLOCKFUZE_ICON_DIR}
    COMMAND ${BLOCKFUZE_PYTHON} ${CMAKE_SOURCE_DIR}/cmake/web_icon.py ${BLOCKFUZE_ICON_DIR} ${BLOCKFUZE_ICON_SIZES}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/web_icon.py
    COMMENT "Desktop icons")
  add_custom_target(blockfuze_icons ALL DEPENDS ${BLOCKFUZE_ICON_FILES})

  # The DejaVu faces, copied from the system's fonts-dejavu-core.
  set(BLOCKFUZE_FONT_FILES)
  foreach(face DejaVuSans DejaVuSans-Bold)
    find_file(BLOCKFUZE_FONT_${face} ${face}.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH REQUIRED)
    list(APPEND BLOCKFUZE_FONT_FILES ${BLOCKFUZE_FONT_${face}})
  endforeach()

  install(TARGETS blockfuze RUNTIME DESTINATION ${BLOCKFUZE_INSTALL_BIN})
  install(TARGETS blockfuze_sdl LIBRARY DESTINATION ${BLOCKFUZE_INSTALL_MODULE})
  install(DIRECTORY ${BLOCKFUZE_ASSETS_DIR}/ DESTINATION ${BLOCKFUZE_INSTALL_DATA})
  install(FILES ${BLOCKFUZE_FONT_FILES} DESTINATION ${BLOCKFUZE_INSTALL_DATA}/fonts)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/blockfuze.desktop DESTINATION share/applications)
  foreach(size IN LISTS BLOCKFUZE_ICON_SIZES)
    install(FILES ${BLOCKFUZE_ICON_DIR}/icon-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME blockfuze.png)
  endforeach()
  install(FILES ${CMAKE_SOURCE_DIR}/web/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME blockfuze.svg)
  install(FILES ${CMAKE_SOURCE_DIR}/NOTICES.txt DESTINATION share/doc/blockfuze)

  # The Debian package of the window build: blockfuze_VERSION_ARCH.deb.
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME blockfuze)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour puzzle game of blocks that fuse")
  set(CPACK_PACKAGE_CONTACT "The Blockfuze developers")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The libraries' packages are read off the binary and the module by
  # dpkg-shlibdeps (dpkg-dev) when it is there; else they are named here.
  find_program(BLOCKFUZE_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(BLOCKFUZE_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6, libsdl2-2.0-0, libsdl2-ttf-2.0-0, libpng16-16")
  endif()
  include(CPack)
endmacro()
