# Run by cpack once it has staged the files of a package, before it makes the package: signs
# the program in the staged folder, and the installer's quiet uninstall into the place the
# installer takes it from (scripts/windows-sign.sh, which leaves them unsigned without a
# certificate).
set(quiet ${CPACK_BRELIN_QUIET_UNINSTALL_BUILT})
get_filename_component(signed ${CPACK_NSIS_BRELIN_QUIET_UNINSTALL} DIRECTORY)
file(MAKE_DIRECTORY ${signed})
file(COPY_FILE ${quiet} ${CPACK_NSIS_BRELIN_QUIET_UNINSTALL})
execute_process(COMMAND ${CPACK_BRELIN_SIGN} ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/brelin.exe
                        ${CPACK_NSIS_BRELIN_QUIET_UNINSTALL}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "signing the staged program failed")
endif()
