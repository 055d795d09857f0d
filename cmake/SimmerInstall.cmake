# `cmake --install` lays the game out as a desktop program (GNU folders):
#   bin/simmerdeep                          the game
#   share/simmerdeep/content/               the authored content, without the art's and sounds' sources
#   share/simmerdeep/baked/art/             the baked atlases
#   share/applications/simmerdeep.desktop   the menu entry
#   share/icons/hicolor/*/apps/             the icon, drawn from tools/install/simmerdeep.svg
# The installed game finds its content from where its program lies (engine::Paths), never in
# the source tree.
set(SIMMER_DATA ${CMAKE_INSTALL_DATADIR}/simmerdeep)

install(TARGETS simmerdeep RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${SIMMER_DATA}/content
    PATTERN art EXCLUDE
    PATTERN *.sox EXCLUDE
    PATTERN *.abc EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/baked/art DESTINATION ${SIMMER_DATA}/baked)

# The icon at the desktop's usual sizes, and as it is drawn.
set(SIMMER_ICON ${PROJECT_SOURCE_DIR}/tools/install/simmerdeep.svg)
set(icon_outputs)
foreach(size IN ITEMS 16 24 32 48 64 128 256 512)
    set(png ${CMAKE_BINARY_DIR}/baked/icons/${size}x${size}/simmerdeep.png)
    add_custom_command(OUTPUT ${png}
        COMMAND bake --icon ${SIMMER_ICON} --size ${size} --png ${png}
        DEPENDS bake ${SIMMER_ICON}
        COMMENT "Drawing the ${size} pixel icon"
        VERBATIM)
    list(APPEND icon_outputs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_outputs})
install(FILES ${SIMMER_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The menu entry names the program by its path under the prefix the install is given.
install(CODE "
    set(SIMMER_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/simmerdeep\")
    configure_file(\"${PROJECT_SOURCE_DIR}/tools/install/simmerdeep.desktop.in\"
        \"${CMAKE_BINARY_DIR}/simmerdeep.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/simmerdeep.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
