# Run by `cmake --install` (and by CPack): writes the manual pages and the README for the prefix they
# are installed under, then installs them.
# - The manual pages name the documentation folder of that prefix, and are compressed with gzip's best
#   ratio and no name or time stamp in the header, so that two installs give the same bytes.
# - The README keeps only the links whose targets are installed beside it; any other link is left as
#   its text, so that every link of the installed copy resolves, and what is marked as for the source
#   only (the developers' guide, which is not installed) is left out.
# Set by the caller: TORVEX_SOURCE_DIR, TORVEX_WORK_DIR, TORVEX_DOCDIR, TORVEX_MANDIR (relative to the
# prefix, or absolute; unset: no manual pages), TORVEX_GZIP (empty without gzip), TORVEX_INSTALLED_DOCS
# (paths relative to the documentation folder).

cmake_policy(PUSH)
cmake_policy(VERSION 3.20)

function(torvex_full_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

torvex_full_path(docdir "${TORVEX_DOCDIR}")
set(work "${TORVEX_WORK_DIR}/installed")
# Installing the components one at a time (the Debian package) puts the copyright file, not LICENSE,
# beside the README.
if(NOT "${CMAKE_INSTALL_COMPONENT}" STREQUAL "")
  list(REMOVE_ITEM TORVEX_INSTALLED_DOCS LICENSE)
endif()

# The documentation folder as the page shows it: a backslash is written \e, and a name with a blank
# is quoted.
string(REPLACE "\\" "\\e" roff_docdir "${docdir}/")
if(roff_docdir MATCHES " ")
  set(roff_docdir "\"${roff_docdir}\"")
endif()

set(pages)
if(TORVEX_MANDIR)
  torvex_full_path(mandir "${TORVEX_MANDIR}")
  set(pages "torvex.1=man1" "torvex.it.1=it/man1")
endif()
foreach(page IN LISTS pages)
  string(REGEX REPLACE "=.*" "" source "${page}")
  string(REGEX REPLACE ".*=" "" section "${page}")
  file(READ "${TORVEX_SOURCE_DIR}/docs/${source}" text)
  string(REPLACE ".IR /usr/share/doc/torvex/ ." ".IR ${roff_docdir} ." text "${text}")
  set(copy "${work}/${section}/torvex.1")
  file(WRITE "${copy}" "${text}")
  if(TORVEX_GZIP)
    execute_process(COMMAND "${TORVEX_GZIP}" -9nf "${copy}" COMMAND_ERROR_IS_FATAL ANY)
    set(copy "${copy}.gz")
  endif()
  file(INSTALL DESTINATION "${mandir}/${section}" TYPE FILE FILES "${copy}")
endforeach()

file(READ "${TORVEX_SOURCE_DIR}/README.md" readme)
# What stands between "<!-- source only -->" and "<!-- end source only -->" speaks of files that are
# not installed (the developers' guide): the installed copy leaves it out, and where it was whole lines
# no more blank lines are left than one.
set(source_only "<!-- source only -->")
set(end_source_only "<!-- end source only -->")
string(LENGTH "${end_source_only}" end_length)
while(TRUE)
  string(FIND "${readme}" "${source_only}" from)
  if(from EQUAL -1)
    break()
  endif()
  string(FIND "${readme}" "${end_source_only}" to)
  if(to LESS from)
    message(FATAL_ERROR "README.md: \"${source_only}\" without its \"${end_source_only}\" after it")
  endif()
  math(EXPR after "${to} + ${end_length}")
  string(SUBSTRING "${readme}" 0 ${from} before)
  string(SUBSTRING "${readme}" ${after} -1 rest)
  if(before MATCHES "(^|\n)$" AND rest MATCHES "^\n")
    string(SUBSTRING "${rest}" 1 -1 rest)
    if(before MATCHES "\n\n$" AND rest MATCHES "^\n")
      string(SUBSTRING "${rest}" 1 -1 rest)
    endif()
  endif()
  set(readme "${before}${rest}")
endwhile()
string(REGEX MATCHALL "!?\\[[^][]*\\]\\([^()]*\\)" links "${readme}")
list(REMOVE_DUPLICATES links)
foreach(link IN LISTS links)
  string(REGEX REPLACE "^!?\\[([^][]*)\\]\\(([^()]*)\\)$" "\\1" label "${link}")
  string(REGEX REPLACE "^!?\\[([^][]*)\\]\\(([^()]*)\\)$" "\\2" target "${link}")
  string(REGEX REPLACE "#.*" "" file "${target}")
  if(file STREQUAL "" OR file MATCHES "^[a-z]+:" OR file IN_LIST TORVEX_INSTALLED_DOCS)
    continue()
  endif()
  if(link MATCHES "^!")
    string(REPLACE "${link}" "" readme "${readme}") # a picture that is not installed goes
  else()
    string(REPLACE "${link}" "${label}" readme "${readme}")
  endif()
endforeach()
file(WRITE "${work}/README.md" "${readme}")
file(INSTALL DESTINATION "${docdir}" TYPE FILE FILES "${work}/README.md")

cmake_policy(POP)
