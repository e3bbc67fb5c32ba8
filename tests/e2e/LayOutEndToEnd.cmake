# Lays out the end-to-end test's program folder FOLDER from the build BUILD
# as ./run.sh lays out build/dist (cmake --install), adds the stand-in applet
# archive APPLET to its resources/ and copies the test's program PROGRAM in;
# the screenshots of an earlier run in SCREENSHOTS are removed.
#   cmake -DBUILD=... -DFOLDER=... -DSCREENSHOTS=... -DPROGRAM=... -DAPPLET=... -P LayOutEndToEnd.cmake
file(REMOVE_RECURSE ${FOLDER})
file(GLOB old_screenshots ${SCREENSHOTS}/*.png)
if(old_screenshots)
  file(REMOVE ${old_screenshots})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${FOLDER} OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} failed: ${result}")
endif()
file(COPY ${APPLET} DESTINATION ${FOLDER}/resources)
file(COPY ${PROGRAM} DESTINATION ${FOLDER})
