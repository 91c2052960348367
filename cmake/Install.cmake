# What `cmake --install` lays out under the prefix: the game, its assets, the match engine, and the local server
# with the launcher that plays against it. The programs find the rest from their own folder, so it runs from any.

set(install_sources ${PROJECT_SOURCE_DIR}/src/app/install)

# The launcher lies beside the programs in the build tree too, where ./dev play runs it.
configure_file(${install_sources}/prxm2-play ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/prxm2-play COPYONLY)

install(TARGETS prxm2 prxm2-server RUNTIME DESTINATION bin)
install(PROGRAMS ${install_sources}/prxm2-play DESTINATION bin)
install(TARGETS Kestrova LIBRARY DESTINATION lib)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/prxm2 PATTERN README.md EXCLUDE)

install(FILES ${PROJECT_SOURCE_DIR}/assets/sprites/brand/logo_mark.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME prxm2.svg)
# The desktop entry names the launcher by its full path, which is known only once the prefix is. It is written
# straight under the prefix, so that an install as root leaves nothing of root's in the build folder.
install(CODE "
    set(bindir \"\${CMAKE_INSTALL_PREFIX}/bin\")
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/prxm2.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file(${install_sources}/prxm2.desktop.in \"\${entry}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")")
