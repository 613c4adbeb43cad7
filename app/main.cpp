/*
 * Builds the application and returns the exit code of its event loop.
 */
#include "application.h"

int main(int argc, char* argv[])
{
    Vantor::Application application(argc, argv);
    return application.exec();
}
