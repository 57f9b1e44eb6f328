# Installation and the packages: the Debian package, or a ZIP for Windows.
#
# `cmake --install build --prefix DIR` puts the program, its manual pages and its documents under DIR
# (component Runtime) with the licence beside the README (component Licence).
# `cpack --config build/CPackConfig.cmake` makes the .deb under /usr: the Runtime component and the
# Debian one (the copyright file in place of the licence, the changelog, the binary stripped of its
# build notes), which a plain installation leaves out.

if(WIN32)
  # The ZIP for Windows, one folder: the program, the guide in Italian and English, the manual pages
  # as HTML written for Windows, the news and the licence. Every text file is UTF-16 with a byte-order
  # mark and CR LF line ends, which Notepad, and cmd's "type" in a console of any code page, read
  # right (UTF-8 is read there in the console's code page, an accented letter as two others).
  install(TARGETS torvex RUNTIME DESTINATION .)
  set(windows_docs ${PROJECT_BINARY_DIR}/windows)
  find_program(TORVEX_ICONV iconv REQUIRED)
  string(ASCII 239 187 191 utf8_bom) # U+FEFF, which iconv turns into the UTF-16 mark
  string(ASCII 13 cr)
  foreach(pair "packaging/windows/README.txt;README.txt" "packaging/windows/LEGGIMI.txt;LEGGIMI.txt"
               "LICENSE;LICENSE.txt" "packaging/windows/NEWS.txt;CHANGELOG.txt")
    list(GET pair 0 from)
    list(GET pair 1 to)
    # file(READ) drops carriage returns: the line ends are made CR LF after it.
    configure_file(${PROJECT_SOURCE_DIR}/${from} ${windows_docs}/utf8/${to} @ONLY NEWLINE_STYLE LF)
    file(READ ${windows_docs}/utf8/${to} text)
    string(REPLACE "\n" "${cr}\n" text "${text}")
    file(WRITE ${windows_docs}/utf8/${to}.marked "${utf8_bom}${text}")
    execute_process(COMMAND ${TORVEX_ICONV} -f UTF-8 -t UTF-16LE ${windows_docs}/utf8/${to}.marked
                    OUTPUT_FILE ${windows_docs}/${to} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "iconv could not write ${to} in UTF-16")
    endif()
    install(FILES ${windows_docs}/${to} DESTINATION .)
  endforeach()
  # The manual pages rendered as the man pages are, from the same sources, with their sections for
  # Windows.
  find_program(TORVEX_MANDOC mandoc REQUIRED)
  foreach(pair "docs/torvex.1;manual.html" "docs/torvex.it.1;manuale.html")
    list(GET pair 0 from)
    list(GET pair 1 to)
    add_custom_command(OUTPUT ${windows_docs}/${to}
                       COMMAND ${CMAKE_COMMAND} -DMANDOC=${TORVEX_MANDOC} -DPAGE=${PROJECT_SOURCE_DIR}/${from}
                               -DOUT=${windows_docs}/${to} -DWINDOWS=ON
                               -P ${PROJECT_SOURCE_DIR}/cmake/render_manual.cmake
                       DEPENDS ${PROJECT_SOURCE_DIR}/${from} ${PROJECT_SOURCE_DIR}/cmake/render_manual.cmake VERBATIM)
    list(APPEND manual_pages ${windows_docs}/${to})
    install(FILES ${windows_docs}/${to} DESTINATION .)
  endforeach()
  add_custom_target(torvex_html_manual ALL DEPENDS ${manual_pages})
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME torvex-${PROJECT_VERSION}-win64)
  set(CPACK_PACKAGE_NAME torvex)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_STRIP_FILES ON)
  include(CPack)
  return()
endif()

include(GNUInstallDirs)

# Directories as a package has them (the umask may still take bits away: see the Debian component).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS torvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)

# The manual pages and the README are written for the prefix at install time (cmake/install-docs.cmake);
# the pictures the README shows go beside it.
find_program(TORVEX_GZIP gzip)
set(TORVEX_PICTURES docs/first_screen.svg docs/l_calc.svg docs/web_page.png)
install(FILES ${TORVEX_PICTURES} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs COMPONENT Runtime)
install(CODE "set(TORVEX_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
              set(TORVEX_WORK_DIR \"${PROJECT_BINARY_DIR}\")
              set(TORVEX_DOCDIR \"${CMAKE_INSTALL_DOCDIR}\")
              set(TORVEX_MANDIR \"${CMAKE_INSTALL_MANDIR}\")
              set(TORVEX_GZIP \"${TORVEX_GZIP}\")
              set(TORVEX_INSTALLED_DOCS \"${TORVEX_PICTURES};LICENSE\")
              include(\"${PROJECT_SOURCE_DIR}/cmake/install-docs.cmake\")"
        COMPONENT Runtime)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Licence)

# ---- The Debian package --------------------------------------------------------------------------
set(TORVEX_MAINTAINER "TORVEX developers <torvex@example.org>"
    CACHE STRING "Maintainer field of the Debian package: a name and a mail address")

# The copyright file: who holds it and the licence text of LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE torvex_licence)
file(WRITE ${PROJECT_BINARY_DIR}/packaging/copyright
     "TORVEX, a full-screen antenna trap calculator for radio amateurs.\n\n"
     "Copyright 2026 the TORVEX developers.\n"
     "It is free software under the MIT licence (also known as Expat), whose text follows.\n\n"
     "${torvex_licence}")
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT Debian EXCLUDE_FROM_ALL)

if(TORVEX_GZIP)
  set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
  add_custom_command(OUTPUT ${changelog}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog ${changelog}
                     COMMAND ${TORVEX_GZIP} -9nf ${changelog}
                     DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
  add_custom_target(torvex_changelog ALL DEPENDS ${changelog}.gz)
  install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Debian EXCLUDE_FROM_ALL)
endif()

# The staging tree's directories are made through the packager's umask: the package's are 0755.
install(CODE "file(CHMOD_RECURSE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\"
                   DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})"
        COMPONENT Debian EXCLUDE_FROM_ALL)

# Stripped as Debian's own tools strip a program: no symbols, no compiler notes.
if(CMAKE_STRIP)
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/torvex\"
                  COMMAND_ERROR_IS_FATAL ANY)"
          COMPONENT Debian EXCLUDE_FROM_ALL)
endif()

if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};torvex;Runtime;/;${PROJECT_BINARY_DIR};torvex;Debian;/")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_PACKAGE_NAME torvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "TORVEX developers")
set(CPACK_PACKAGE_CONTACT "${TORVEX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen antenna trap calculator for radio amateurs")
# Lines of at most 80 columns in the control file, its leading blank included.
set(CPACK_PACKAGE_DESCRIPTION
    "TORVEX computes the parts of an antenna trap, a parallel LC circuit: the
inductance L for a capacitance C at a frequency, C for an L, the resonant
frequency and wavelength of an L and a C, the inductance of a single-layer
coil, and the turns and winding gap for a wanted L. It runs full screen in a
terminal of 80x24 or more, in colour, with Italian texts, driven by the
keyboard alone; with redirected input and output it reads keys from a file
and writes plain text.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TORVEX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The terminal descriptions are read from the database's files; the package that holds the common
# ones is essential on every Debian system, so the package names no dependency for them.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_FIND_ROOT_PATH)
  # The target's libraries are in the cross tree: cmake/cross-depends.cmake works out Depends.
  list(TRANSFORM CMAKE_FIND_ROOT_PATH APPEND /lib OUTPUT_VARIABLE CPACK_TORVEX_CROSS_LIBDIRS)
  set(CPACK_TORVEX_CROSS_BINARY ${PROJECT_BINARY_DIR}/torvex)
  set(CPACK_TORVEX_CROSS_WORK ${PROJECT_BINARY_DIR}/packaging/cross-depends)
  string(REGEX MATCH "^[0-9]+" CPACK_TORVEX_CROSS_COMPILER_MAJOR ${CMAKE_CXX_COMPILER_VERSION})
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cross-depends.cmake)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
