# Makes the MSI package from the folder cpack staged (its External generator): a fragment of
# the staged files by wixl-heat, then the package by wixl, both from Debian's msitools;
# signed where a certificate is given.
find_program(WIXL wixl REQUIRED)
find_program(WIXL_HEAT wixl-heat REQUIRED)
set(staged ${CPACK_TEMPORARY_DIRECTORY})
set(work ${CPACK_TOPLEVEL_DIRECTORY}/msi)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(GLOB_RECURSE files RELATIVE ${staged} ${staged}/*)
list(SORT files)
list(TRANSFORM files PREPEND "./")
list(JOIN files "\n" listing)
file(WRITE ${work}/files.txt "${listing}\n")
execute_process(COMMAND ${WIXL_HEAT} -p ./ --component-group BrelinFiles --var var.SourceDir
                        --directory-ref INSTALLDIR --win64
  INPUT_FILE ${work}/files.txt OUTPUT_FILE ${work}/files.wxs RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wixl-heat failed")
endif()
# wixl takes no absolute source paths: it runs in the staged folder, and finds the icon
# from there.
file(RELATIVE_PATH BRELIN_MSI_ICON ${staged} ${CPACK_NSIS_MUI_ICON})
configure_file(${CPACK_BRELIN_MSI_TEMPLATE} ${work}/brelin.wxs @ONLY)
set(msi ${CPACK_PACKAGE_DIRECTORY}/brelin-${CPACK_PACKAGE_VERSION}.msi)
execute_process(COMMAND ${WIXL} -a x64 -D SourceDir=. -D Win64=yes -o ${msi}
                        ${work}/brelin.wxs ${work}/files.wxs
  WORKING_DIRECTORY ${staged} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wixl failed: ${errors}")
endif()
execute_process(COMMAND ${CPACK_BRELIN_SIGN} ${msi} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "signing the MSI package failed")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES ${msi})
