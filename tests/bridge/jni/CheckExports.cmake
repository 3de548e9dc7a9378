# Fails unless the library's dynamic symbol table defines exactly the JNI entry points, and unless the
# library holds the whole core: well over a megabyte, with the application delegate inside it.
execute_process(COMMAND nm -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(defined)
foreach(line IN LISTS lines)
  if(NOT line MATCHES " A ")
    string(REGEX REPLACE "^.* " "" name "${line}")
    list(APPEND defined ${name})
  endif()
endforeach()
list(SORT defined)
set(expected
  Java_com_wobbo_tivoro_stage_engine_StageEngine_nativeCapture
  Java_com_wobbo_tivoro_stage_engine_StageEngine_nativePause
  Java_com_wobbo_tivoro_stage_engine_StageEngine_nativeResume
  Java_com_wobbo_tivoro_stage_engine_StageEngine_nativeStart
  Java_com_wobbo_tivoro_stage_engine_StageEngine_nativeStep
  Java_com_wobbo_tivoro_stage_engine_StageEngine_nativeTouch
  Java_com_wobbo_tivoro_stage_stagemanager_StageManager_nativeInitStageMessageMechanism
  Java_com_wobbo_tivoro_stage_stagemanager_StageManager_nativeSendMessageToStage)
if(NOT "${defined}" STREQUAL "${expected}")
  message(FATAL_ERROR "exported: ${defined}")
endif()

file(SIZE ${LIBRARY} size)
if(size LESS 1048576)
  message(FATAL_ERROR "${LIBRARY} is ${size} bytes: the core is not in it")
endif()
execute_process(COMMAND nm -C ${LIBRARY} OUTPUT_VARIABLE internal RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
foreach(symbol IN ITEMS "StageDelegate::applicationDidFinishLaunching" "StageManager::init" "StageCatalog::install"
    "PersonManager::getInstance")
  string(FIND "${internal}" "${symbol}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${symbol} is not in ${LIBRARY}")
  endif()
endforeach()
