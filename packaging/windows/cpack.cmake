# The three Windows packages, made by cpack in the build folder: an installer (NSIS), a
# portable zip holding one folder to unpack anywhere and run brelin.exe from, and an MSI
# package (packaging/windows/msi.cmake) for machines whose programs are deployed by policy.
set(CPACK_GENERATOR NSIS ZIP External)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/packaging/windows/msi.cmake)
set(CPACK_BRELIN_MSI_TEMPLATE ${PROJECT_SOURCE_DIR}/packaging/windows/brelin.wxs.in)
set(CPACK_PACKAGE_VENDOR "The Brelin developers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Brelin)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Brelin)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/brelin.ico)
# The installer is made from the template beside this file: per user, without
# administrator rights.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_NSIS_PACKAGE_NAME "Brelin ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Brelin ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/brelin.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/packaging/windows/brelin.ico)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/packaging/windows/wizard.bmp)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# Signed where a certificate is given (scripts/windows-sign.sh): the program and the quiet
# uninstall once staged, the uninstaller and the installer as makensis writes them, the
# MSI package once made.
set(CPACK_BRELIN_SIGN ${PROJECT_SOURCE_DIR}/scripts/windows-sign.sh)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/windows/sign_staged.cmake)
set(CPACK_BRELIN_QUIET_UNINSTALL_BUILT ${CMAKE_BINARY_DIR}/packaging/windows/QuietUninstall.exe)
set(CPACK_NSIS_BRELIN_QUIET_UNINSTALL ${CMAKE_BINARY_DIR}/packaging/windows/signed/QuietUninstall.exe)
# Each generator names its file: brelin-6.0-setup.exe and brelin-6.0-portable.zip, whose
# folder is brelin-6.0-portable.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/windows/cpack_names.cmake)
set(BRELIN_WINDOWS_INSTALLER ${CMAKE_BINARY_DIR}/brelin-${PROJECT_VERSION}-setup.exe)
set(BRELIN_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/brelin-${PROJECT_VERSION}-portable.zip)
set(BRELIN_WINDOWS_MSI ${CMAKE_BINARY_DIR}/brelin-${PROJECT_VERSION}.msi)
