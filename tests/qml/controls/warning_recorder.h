#pragma once

#include <QStringList>

namespace ControlsTest {

// Collects, while it lives, the warnings that Qt and the QML engine print (binding
// errors, errors thrown out of signal handlers), and still passes every message on.
// One recorder at a time.
class WarningRecorder
{
public:
    WarningRecorder();
    ~WarningRecorder();
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

    QStringList warnings() const;
};

} // namespace ControlsTest
