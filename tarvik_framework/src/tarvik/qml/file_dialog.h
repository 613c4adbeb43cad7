#pragma once

// The file dialog behind PeloraModel's open methods.

#include <QString>

namespace Pelora::Tarvik::Framework::Qml {

// Asks the user for an existing file, starting in `folder` ("" for the dialog's
// default). "" when no file was chosen (after the warning "Path is empty.") or when
// the program has no widget application to show a dialog in (after saying so).
QString askForFileToOpen(const QString& caption, const QString& folder);

} // namespace Pelora::Tarvik::Framework::Qml
