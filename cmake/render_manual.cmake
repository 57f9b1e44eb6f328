# Renders a manual page as HTML:
#   cmake -DMANDOC=... -DPAGE=docs/torvex.1 -DOUT=manual.html [-DWINDOWS=ON] -P render_manual.cmake
# With WINDOWS the page's register "windows" is 1, so that the sections that differ on Windows speak
# of the console window, cmd and PowerShell, and of the ZIP's own files.
set(page ${PAGE})
if(WINDOWS)
  file(READ ${PAGE} text)
  string(REPLACE "\n.nr windows 0\n" "\n.nr windows 1\n" windows_text "${text}")
  if(windows_text STREQUAL text)
    message(FATAL_ERROR "${PAGE} does not set the register windows (.nr windows 0)")
  endif()
  set(page ${OUT}.windows.1)
  file(WRITE ${page} "${windows_text}")
endif()
execute_process(COMMAND ${MANDOC} -Kutf-8 -Thtml ${page} OUTPUT_FILE ${OUT}.part RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mandoc could not render ${PAGE}")
endif()
file(RENAME ${OUT}.part ${OUT})
