# zorvani-sim given a bad bet must say why and end with status 2.
execute_process(COMMAND ${PROGRAM} --bet 7 RESULT_VARIABLE status ERROR_VARIABLE message)
if(NOT status EQUAL 2 OR NOT message MATCHES "bad value '7' for --bet")
  message(FATAL_ERROR "status ${status}, message: ${message}")
endif()
