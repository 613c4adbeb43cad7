#pragma once

// The whole of a program that writes one model folder:
//
//     int main(int argc, char* argv[])
//     {
//         return ModelFolderKit::runFolderProgram(argc, argv, "make-x-model", describeX);
//     }

#include "model_folder_kit/model_description.h"

#include <functional>

namespace ModelFolderKit {

// Takes the output folder as the one argument, makes the files of the described model
// and puts them in place of the folder. Returns the exit code: 0 when written, 1 when
// the files cannot be made or written (the old folder then stays as it was), 2 for a
// wrong command line; problems go to standard error under the program's name.
int runFolderProgram(int argc, char* argv[], const char* programName,
                     const std::function<ModelDescription()>& describeModel);

} // namespace ModelFolderKit
