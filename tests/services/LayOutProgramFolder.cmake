# Lays out the program folder FOLDER from the build BUILD as ./run.sh does:
# the folder removed, then cmake --install into it.
#   cmake -DBUILD=<build> -DFOLDER=<folder> -P LayOutProgramFolder.cmake
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${FOLDER} OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} failed: ${result}")
endif()
