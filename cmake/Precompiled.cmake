# Precompiled headers: the Qt, GoogleTest and standard headers that nearly every file of a target
# includes, compiled once per target. The project's own headers stay out: they change often,
# and every change to one would rebuild the whole precompiled header.
# Switched off with -DKIEPURA_PCH=OFF, for instance to check that every file includes what it uses.
option(KIEPURA_PCH "Precompile the common Qt, GoogleTest and standard headers" ON)

set(KIEPURA_PCH_STD <algorithm> <array> <functional> <memory> <optional> <utility> <vector>)
set(KIEPURA_PCH_CORE <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QString> <QStringList> <QVariant>)
set(KIEPURA_PCH_GUI <QPainter> <QWidget> <QDialog> <QPushButton> <QLabel> <QLineEdit>)

# kiepura_precompile(<target> CORE|GUI [TEST]): the headers of the QtCore-only core, or those of the
# windows as well; TEST adds GoogleTest.
function(kiepura_precompile target kind)
  if(NOT KIEPURA_PCH)
    return()
  endif()
  set(headers ${KIEPURA_PCH_STD} ${KIEPURA_PCH_CORE})
  if(kind STREQUAL "GUI")
    list(APPEND headers ${KIEPURA_PCH_GUI})
  endif()
  if("TEST" IN_LIST ARGN)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
