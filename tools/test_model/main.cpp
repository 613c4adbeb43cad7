// make-test-model OUTPUT_FOLDER
// Writes the test model folder "testmodel": settings file, moc3 model, two textures,
// motions, expressions, physics, pose, display information and a sound. Every build
// writes the same bytes.

#include "folder_writer.h"
#include "model_folder.h"

#include <QString>
#include <QTextStream>

#include <exception>

int main(int argc, char* argv[])
{
    QTextStream errors(stderr);
    if (argc != 2) {
        errors << "usage: make-test-model OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const QString problem = TestModel::replaceFolder(QString::fromLocal8Bit(argv[1]), TestModel::modelFolderFiles());
        if (!problem.isEmpty()) {
            errors << "make-test-model: " << problem << "\n";
            return 1;
        }
    } catch (const std::exception& failure) {
        errors << "make-test-model: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
