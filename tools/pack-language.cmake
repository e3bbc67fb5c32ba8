# Packs one language folder into its library: a ZIP archive whose entries sit
# at the archive's root. Run with the language folder as working directory:
#   cmake -DOUTPUT=<Name>.lang -P pack-language.cmake
file(GLOB_RECURSE entries RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} LIST_DIRECTORIES false *)
list(SORT entries)
file(REMOVE ${OUTPUT})
file(ARCHIVE_CREATE OUTPUT ${OUTPUT} PATHS ${entries} FORMAT zip)
