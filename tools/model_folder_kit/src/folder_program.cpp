/*
 * Runs a folder-writing program from command line to exit code, turning both returned problems and
 * exceptions into a message and code 1.
 */
#include "model_folder_kit/folder_program.h"

#include "model_folder_kit/folder_writer.h"
#include "model_folder_kit/model_folder_files.h"

#include <QString>
#include <QTextStream>

#include <exception>

namespace ModelFolderKit {

int runFolderProgram(int argc, char* argv[], const char* programName,
                     const std::function<ModelDescription()>& describeModel)
{
    QTextStream errors(stderr);
    if (argc != 2) {
        errors << "usage: " << programName << " OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        // The files are all made as an argument, before replaceFolder starts, so an exception
        // while making them leaves the disk untouched by it.
        const QString problem = replaceFolder(QString::fromLocal8Bit(argv[1]), modelFolderFiles(describeModel()));
        if (!problem.isEmpty()) {
            errors << programName << ": " << problem << "\n";
            return 1;
        }
    } catch (const std::exception& failure) {
        errors << programName << ": " << failure.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace ModelFolderKit
