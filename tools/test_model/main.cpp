// make-test-model OUTPUT_FOLDER
// Writes the test model folder "testmodel": settings file, moc3 model, two textures,
// motions, expressions, physics, pose, display information and a sound. Every build
// writes the same bytes.

#include "test_model.h"

#include <model_folder_kit/folder_program.h>

int main(int argc, char* argv[])
{
    return ModelFolderKit::runFolderProgram(argc, argv, "make-test-model", TestModel::testModel);
}
