# Runs the program (in WORK, a scratch folder of the build; under EMULATOR when the build is for another
# system) with CASE.keys as standard input, and the arguments in CASE.args when there is one (one a
# line), and compares standard output with CASE.out byte for byte, and the exit status with
# CASE.status (0 when that file is absent). The plain face (--plain) writes its lines as the system's
# text tools expect them: on Windows (WINDOWS true) each LF of CASE.out stands for CR LF.
cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)
# In a UTF-8 locale, whatever the tests run in: the plain face writes in the locale's set.
set(ENV{LC_ALL} C.UTF-8)
set(arguments "")
if(EXISTS ${CASE}.args)
  file(STRINGS ${CASE}.args arguments)
endif()
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arguments} INPUT_FILE ${CASE}.keys OUTPUT_FILE ${WORK}/actual.out
                RESULT_VARIABLE status TIMEOUT 60)
set(expected_status 0)
if(EXISTS ${CASE}.status)
  file(READ ${CASE}.status expected_status)
  string(STRIP "${expected_status}" expected_status)
endif()
file(READ ${WORK}/actual.out actual HEX)
file(READ ${CASE}.out expected HEX)
if(WINDOWS AND "--plain" IN_LIST arguments)
  string(REGEX REPLACE "(..)" "\\1 " expected "${expected}")
  string(REPLACE "0a " "0d0a " expected "${expected}")
  string(REPLACE " " "" expected "${expected}")
endif()
if(NOT status STREQUAL expected_status)
  message(FATAL_ERROR "exit status ${status}, expected ${expected_status}")
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "transcript ${WORK}/actual.out differs from ${CASE}.out")
endif()
