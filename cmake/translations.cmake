# SPDX-License-Identifier: GPL-3.0-or-later
# The languages Kelvasto speaks. Japanese is its own, the language of the source
# strings; each catalogue translations/kelvasto_LANG.ts adds one more, so a third
# language is one file.
file(GLOB KELVASTO_CATALOGUES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/kelvasto_*.ts)
list(SORT KELVASTO_CATALOGUES)
set(KELVASTO_LANGUAGES ja)
foreach(catalogue ${KELVASTO_CATALOGUES})
  get_filename_component(name ${catalogue} NAME_WE)
  string(REPLACE "kelvasto_" "" language ${name})
  list(APPEND KELVASTO_LANGUAGES ${language})
endforeach()

# Where the compiled catalogues are: beside the executable in the build tree, and
# in the data folder once installed, found from the executable's own folder.
set(KELVASTO_CATALOGUE_DIR ${PROJECT_BINARY_DIR}/cli/translations)
set(KELVASTO_CATALOGUE_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/kelvasto/translations)
file(RELATIVE_PATH KELVASTO_CATALOGUES_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${KELVASTO_CATALOGUE_INSTALL_DIR})

# Every folder whose texts a user reads, Form1's own excepted, and how lupdate reads
# them: the build's catalogue update and the catalogue test use both.
set(KELVASTO_TRANSLATED_FOLDERS cli desktop explain forms handout language lesson oversampling web)
# The content's tables mark their texts with their own macro; a catalogue holds no
# line numbers, so that it changes only when a text does.
set(KELVASTO_LUPDATE_OPTIONS -tr-function-alias QT_TRANSLATE_NOOP+=KELVASTO_TRANSLATABLE -locations none -no-obsolete)
