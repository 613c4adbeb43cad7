/*
 * Ends with the status of answerBeforeDisplay if it gives one, before any Application exists;
 * otherwise runs the application.
 */
#include "application.h"

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = Vantor::answerBeforeDisplay(argc, argv))
        return *status;
    Vantor::Application application(argc, argv);
    return application.exec();
}
