# The resources of torvex.exe (packaging/windows/): the icon drawn from the title screen, the
# application manifest and the version information, compiled by windres and linked into the program.
enable_language(RC)
set(TORVEX_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/torvex.ico)
set(TORVEX_MANIFEST ${PROJECT_BINARY_DIR}/windows/torvex.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/torvex.manifest.in ${TORVEX_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/torvex.rc.in ${PROJECT_BINARY_DIR}/windows/torvex.rc @ONLY)
target_sources(torvex PRIVATE ${PROJECT_BINARY_DIR}/windows/torvex.rc)
# windres does not see the files the script names: a new icon or manifest builds the resources again.
set_source_files_properties(${PROJECT_BINARY_DIR}/windows/torvex.rc PROPERTIES
                            OBJECT_DEPENDS "${TORVEX_ICON};${TORVEX_MANIFEST}")
