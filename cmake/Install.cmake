# What `cmake --install` lays out. The folders are fixed, because the game finds its data at ../share/hexfront
# from wherever the program stands.

install(TARGETS hexfront RUNTIME DESTINATION bin)
install(DIRECTORY ${STAGED_DATA}/ DESTINATION share/hexfront)
install(FILES packaging/hexfront.desktop DESTINATION share/applications)
install(FILES data/art/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME hexfront.svg)
install(FILES README.md DESTINATION share/doc/hexfront)
install(DIRECTORY docs DESTINATION share/doc/hexfront)
