# Runs quistra-manual's two steps for one manual (cmake -P). The pictures
# are taken in a process of their own with a time limit: a page of the
# window that crashes or hangs on the offscreen platform costs pictures,
# with a warning, never the manual or the build.
set(ENV{QT_QPA_PLATFORM} offscreen)
# A sanitizer build reports Qt's and fontconfig's one-off allocations as
# leaks at exit; they are not the manual's business.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")

execute_process(
  COMMAND ${TOOL} screens --lang ${LANGUAGE} --samples ${SAMPLES} --sample ${SAMPLE}
          --out ${SCREENS} ${MARKDOWN}
  RESULT_VARIABLE shots
  TIMEOUT 300)
if(NOT shots EQUAL 0)
  message(WARNING "Not every picture of ${MARKDOWN} could be taken (${shots}); "
                  "the manual is written with those that were.")
endif()

execute_process(
  COMMAND ${TOOL} pdf --lang ${LANGUAGE} --screens ${SCREENS} --title ${TITLE}
          --icon ${ICON} --out ${OUTPUT} ${MARKDOWN}
  RESULT_VARIABLE written
  TIMEOUT 300)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "The manual ${OUTPUT} could not be written (${written}).")
endif()
