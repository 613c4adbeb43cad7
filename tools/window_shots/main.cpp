// vantor-window-shots MODEL.model3.json OUTPUT_FOLDER
// Writes pictures of the main window's four pages with the model loaded.

#include "application.h"
#include "window_shots.h"

#include <tarvik/qt3d/render_loop.h>
#include <tarvik/qt3d/surface_format.h>

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        QTextStream(stderr) << "usage: vantor-window-shots MODEL.model3.json OUTPUT_FOLDER\n";
        return 2;
    }
    Vantor::initialiseResources();
    // Stays ahead of the QApplication, since Qt wants its default surface format and render loop
    // settled before the application and its windows exist.
    Pelora::Tarvik::Framework::Qt3D::setupSurfaceFormat();
    Pelora::Tarvik::Framework::Qt3D::setupRenderLoop();
    QApplication app(argc, argv);
    Vantor::setupApplicationIdentity(app);
    Vantor::registerApplicationTypes();
    Vantor::registerDeveloperTypes();
    const QString problem =
        WindowShots::takePageShots(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    // An empty text means that the pictures were written; anything else gives exit code 1, while 2
    // stands for a wrong argument count.
    if (!problem.isEmpty()) {
        QTextStream(stderr) << "vantor-window-shots: " << problem << "\n";
        return 1;
    }
    return 0;
}
