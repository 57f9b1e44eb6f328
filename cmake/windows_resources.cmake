# The resources of torvex.exe (packaging/windows/): the icon drawn from the title screen and the
# version information, compiled by windres and linked into the program.
enable_language(RC)
set(TORVEX_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/torvex.ico)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/torvex.rc.in ${PROJECT_BINARY_DIR}/windows/torvex.rc @ONLY)
target_sources(torvex PRIVATE ${PROJECT_BINARY_DIR}/windows/torvex.rc)
# windres does not see the files the script names: a new icon builds the resources again.
set_source_files_properties(${PROJECT_BINARY_DIR}/windows/torvex.rc PROPERTIES
                            OBJECT_DEPENDS "${TORVEX_ICON}")
