# The Win32 backend: the system's own libraries, linked statically into the programs. No Qt.
target_link_libraries(zarvik_owl PUBLIC user32 gdi32 comctl32 comdlg32 shell32 ole32 msimg32)
