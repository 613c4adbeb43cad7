# The Debian package "vantor": cpack -G DEB in the build folder, or scripts/make-package.sh.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Pelora)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turns a rigged 2D character model into a FaceRig avatar")
# The package's long description, in lines short enough for package tools.
set(CPACK_PACKAGE_DESCRIPTION "\
Vantor shows a rigged 2D character model (a *.model3.json settings file with
its moc3, textures, motions, expressions, physics and pose) in a live preview,
assigns its motions and parameter toggles to FaceRig's hotkeys and registers
the model folder into FaceRig. vantor-snapshot draws a model into a PNG
picture.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pelora Vantor developers <vantor@pelora.jp>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://pelora.jp/vantor/)

# The libraries the programs link come from the shared-library scan; the QML modules
# the screens import are loaded at run time, where the scan cannot see them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_checks.cmake)
set(VANTOR_QML_MODULE_PACKAGES
    qml-module-qtqml                # QtQml, under every document
    qml-module-qtquick2             # QtQuick
    qml-module-qtquick-window2      # QtQuick.Window
    qml-module-qtquick-controls2    # QtQuick.Controls 2
    qml-module-qtquick-templates2   # the templates QtQuick.Controls 2 builds on
    qml-module-qtquick-layouts      # QtQuick.Layouts
    qml-module-qtquick-shapes       # QtQuick.Shapes
    qml-module-qtquick-dialogs      # QtQuick.Dialogs (the file dialogs)
    qml-module-qtquick-privatewidgets # the desktop file dialog behind QtQuick.Dialogs
    qml-module-qtquick-controls     # QtQuick.Controls 1, which QtQuick.Dialogs' own dialogs use
    qml-module-qt-labs-settings     # Qt.labs.settings
    qml-module-qt3d                 # Qt3D.Core
    qml-module-qtquick-scene3d      # QtQuick.Scene3D
)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${VANTOR_QML_MODULE_PACKAGES})
# A Japanese font for the interface's texts; xvfb-run lets vantor-snapshot draw without a display.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-ipafont-gothic)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xvfb, xauth")

include(CPack)
