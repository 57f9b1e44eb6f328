# Renders a manual page as HTML: cmake -DMANDOC=... -DPAGE=docs/torvex.1 -DOUT=manual.html -P render_manual.cmake
execute_process(COMMAND ${MANDOC} -Kutf-8 -Thtml ${PAGE} OUTPUT_FILE ${OUT}.part RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mandoc could not render ${PAGE}")
endif()
file(RENAME ${OUT}.part ${OUT})
