# The environment every test runs in, read by ctest before it starts any (the tests' directory's
# TEST_INCLUDE_FILES): whatever terminal, multiplexer or locale ctest itself was started from, the
# tests and every program they start see none of it. A test that means a terminal, a colour setting
# or a locale sets it for the program it starts (the pseudo-terminal harness sets TERM, COLORTERM,
# NO_COLOR and LANG from its options).
foreach(name
        # the caller's terminal and what it says about itself
        TERM COLORTERM NO_COLOR COLORFGBG TERM_PROGRAM TERM_PROGRAM_VERSION VTE_VERSION WT_SESSION
        KONSOLE_VERSION LINES COLUMNS
        # a multiplexer the caller works in (the program draws differently inside one)
        TMUX TMUX_PANE STY WINDOW
        # the terminal database it reads, when the caller's points elsewhere
        TERMINFO TERMINFO_DIRS TERMCAP
        # the caller's locale, in place of which the tests run in C.UTF-8
        LC_ALL LC_CTYPE LC_MESSAGES LC_NUMERIC LC_COLLATE LC_TIME LC_MONETARY LC_ADDRESS LC_IDENTIFICATION
        LC_MEASUREMENT LC_NAME LC_PAPER LC_TELEPHONE LANGUAGE)
  unset(ENV{${name}})
endforeach()
set(ENV{LANG} C.UTF-8)
