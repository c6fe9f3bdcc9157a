# A script that runs `npm ci` in the working folder, unless the installed packages came from this very lock file.
# All build folders share them.
set(lock ${CMAKE_CURRENT_SOURCE_DIR}/package-lock.json)
set(installed ${CMAKE_CURRENT_SOURCE_DIR}/node_modules/.installed-lock.json)

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${lock} ${installed} RESULT_VARIABLE differs ERROR_QUIET)
if(differs)
    execute_process(COMMAND ${NPM} ci --ignore-scripts --prefer-offline
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
    file(COPY_FILE ${lock} ${installed})
endif()
