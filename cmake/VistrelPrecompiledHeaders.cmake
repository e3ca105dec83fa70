# Precompiled Qt headers for the windows' libraries and their Qt Test programs, where parsing
# the Qt Widgets headers is most of a file's compile time. They hold only Qt's own headers,
# which change with the system alone, never the project's; the toolkit-free core and the
# QtCore-only libraries get none. Every file still includes what it uses: clang-tidy and
# -DVISTREL_PCH=OFF compile it without them.
#
# One precompiled header serves all libraries of src/ (made for vistrel_ui, which they all
# link) and one all Qt Test programs of tests/ (made by vistrel_qt_test_pch): the tests' own
# code is compiled with other sanitizer checks (cmake/VistrelOptions.cmake), which the header
# must match.
#
# ccache caches the header's compilation too, so that a fresh clone gets the same .gch from the
# cache and every file using it then hits the cache as well (cmake/VistrelCompilerCache.cmake).
#
# vistrel_use_qt_widgets_pch(<target>)

option(VISTREL_PCH "Precompile the Qt headers of the windows and of their Qt Test programs" ON)

# What the windows and their tests include most, with what these pull in (QtCore, QtGui).
set(VISTREL_QT_WIDGETS_PCH_HEADERS
    <QApplication>
    <QDialog>
    <QHeaderView>
    <QImage>
    <QKeyEvent>
    <QLabel>
    <QLineEdit>
    <QMenu>
    <QPainter>
    <QPointer>
    <QPushButton>
    <QRadioButton>
    <QString>
    <QTabWidget>
    <QTimer>
    <QToolButton>
    <QTreeWidget>
    <QWidget>)
set(VISTREL_QT_TEST_PCH_HEADERS ${VISTREL_QT_WIDGETS_PCH_HEADERS} <QSignalSpy> <QTest>)

function(vistrel_use_qt_widgets_pch target)
    if(NOT VISTREL_PCH)
        return()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(source_dir MATCHES "^${PROJECT_SOURCE_DIR}/tests(/|$)")
        if(NOT TARGET vistrel_qt_test_pch)
            message(FATAL_ERROR "vistrel_qt_test_pch is made in tests/support, before the tests")
        endif()
        target_precompile_headers(${target} REUSE_FROM vistrel_qt_test_pch)
    elseif(target STREQUAL "vistrel_ui")
        target_precompile_headers(${target} PRIVATE ${VISTREL_QT_WIDGETS_PCH_HEADERS})
    else()
        target_precompile_headers(${target} REUSE_FROM vistrel_ui)
    endif()
endfunction()
