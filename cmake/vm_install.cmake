# cmake --install BUILD --prefix P: the two programs in P/bin, the data files of the program
# directory in P/share/velmarch (where a program in P/bin finds them, as ../share/velmarch), and a
# manual page for each program in P/share/man/man1.
install(TARGETS velmarch vmtool RUNTIME DESTINATION bin)
install(FILES ${VM_PROGRAM_DIR}/PRINTERS.PRF ${VM_PROGRAM_DIR}/TEXTGRX.VMG ${VM_PROGRAM_DIR}/VMHELP.HLP
        DESTINATION share/velmarch)
# The piece image files are named from the printer database, so they are found when installing.
install(CODE "
  file(GLOB piece_images \"${VM_PROGRAM_DIR}/*.PGF\")
  file(INSTALL \${piece_images} DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/velmarch\")
")
install(FILES ${CMAKE_SOURCE_DIR}/docs/man/velmarch.1 ${CMAKE_SOURCE_DIR}/docs/man/vmtool.1
        DESTINATION share/man/man1)
