# What `cmake --install` installs, and the Debian package that `cpack` makes of it.
install(TARGETS marrowvane DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/package/ DESTINATION share/marrowvane
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES packaging/marrowvane.desktop DESTINATION share/applications)

set(emblem_file ${PROJECT_SOURCE_DIR}/content/sprites/Title/Emblem.svg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${emblem_file})
file(READ ${emblem_file} emblem)
configure_file(packaging/icon.svg.in marrowvane.svg @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/marrowvane.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marrowvane)
set(CPACK_PACKAGE_CONTACT "The Marrowvane developers <marrowvane@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person touch shooter")
set(CPACK_PACKAGE_DESCRIPTION "Shoot your way through rooms full of monsters, by touch or with the mouse.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_MARROWVANE_PROGRAM ${PROJECT_BINARY_DIR}/marrowvane)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/LibraryDependencies.cmake)
# What the program's links do not show: the fonts, and the GL libraries that SDL loads at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-league-spartan, fonts-noto-cjk, fonts-noto-core, hicolor-icon-theme, libegl1, libgl1, libgl1-mesa-dri")
include(CPack)
