# cmake -DFOLDER=... -DSTAMP=... -P PublicEngineHeaders.cmake
# Fails when a file below FOLDER includes an engine header of a `backend/` folder: those are the engine's own.
file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(offenders "")
foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^#include \"engine/[^\"]*/backend/")
    foreach(line IN LISTS lines)
        string(APPEND offenders "\n  ${file}: ${line}")
    endforeach()
endforeach()
if(offenders)
    message(FATAL_ERROR "Only the engine may include the headers of its backend folders:${offenders}")
endif()
file(TOUCH ${STAMP})
