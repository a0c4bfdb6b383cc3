# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# The installer, as CPack's External generator makes it beside the zip: CPack stages the install
# rules' files, the same as the zip's, in CPACK_TEMPORARY_DIRECTORY, and this script turns that
# tree into the .msi with scripts/build-msi (wixl), which CPack then copies to the build folder.
# The CPACK_PERMORA_* variables are dist/windows/CMakeLists.txt's, passed on in CPackConfig.cmake.
set(msi ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi)
execute_process(COMMAND ${CPACK_PERMORA_SOURCE_DIR}/scripts/build-msi ${CPACK_TEMPORARY_DIRECTORY}
    ${msi} ${CPACK_PACKAGE_VERSION} "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" ${CPACK_PERMORA_ICON}
    ${CPACK_PERMORA_ACTION} COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${msi})
