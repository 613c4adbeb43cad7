// make-demo-model OUTPUT_FOLDER
// Writes the demo avatar folder "vantorchan": settings file, moc3 model, two painted
// textures, idle and wave motions, two expressions, physics, pose and display
// information. Every run writes the same bytes.

#include "demo_model.h"

#include <model_folder_kit/folder_program.h>

int main(int argc, char* argv[])
{
    return ModelFolderKit::runFolderProgram(argc, argv, "make-demo-model", DemoModel::demoModel);
}
