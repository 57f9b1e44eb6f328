# Read by cpack for a cross-built Debian package (CPACK_PROJECT_CONFIG_FILE). The build machine's
# dpkg knows the target's libraries only as its cross packages ("libc6:arm64",
# "libgcc-s1-arm64-cross"), so the Depends field is worked out here by dpkg-shlibdeps from the cross
# tree and then given the names the target system uses. A library whose cross package gives no version
# gets that of the compiler the program was built with.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(work ${CPACK_TORVEX_CROSS_WORK})
file(MAKE_DIRECTORY ${work}/debian)
file(WRITE ${work}/debian/control "Source: torvex\n\nPackage: torvex\nArchitecture: any\n")
set(libdirs)
foreach(d IN LISTS CPACK_TORVEX_CROSS_LIBDIRS)
  list(APPEND libdirs -l${d})
endforeach()
execute_process(COMMAND dpkg-shlibdeps -O ${libdirs} ${CPACK_TORVEX_CROSS_BINARY}
                WORKING_DIRECTORY ${work} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out MATCHES "shlibs:Depends=([^\n]*)")
  message(FATAL_ERROR "dpkg-shlibdeps for ${CPACK_TORVEX_CROSS_BINARY} failed: ${err}")
endif()
set(depends ${CMAKE_MATCH_1})
string(REGEX REPLACE ":${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}|-${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}-cross" ""
       depends "${depends}")
string(REGEX REPLACE "(libstdc\\+\\+6|libgcc-s1)(,|$)" "\\1 (>= ${CPACK_TORVEX_CROSS_COMPILER_MAJOR})\\2"
       depends "${depends}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
message(STATUS "Depends: ${depends}")
