#pragma once

#include "hotkeys.h"
#include "log_function.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Vantor {

// The hotkeys that the lines of a cc_<model>.cfg give back to the model opened now.
struct RestoredHotkeys
{
    // The file holds a motion or toggle line of this model: its hotkeys replace the
    // ones a model starts with, even when none of them can be restored. A file of
    // camera lines alone says nothing about the keys.
    bool fromFile = false;
    QList<HotkeyMotion> motions;
    QList<HotkeyParameter> parameters;
};

// Reads the motion and toggle lines written for `modelName` (lines of a model whose
// name only begins with it are not its own). A motion line names the motion by its
// base name and is matched against `motionPaths` (the model's motion files in the
// order of its motion list); a toggle line must name one of `parameterIds`. Lines
// that are malformed, carry an invalid key number or name what the model lacks are
// reported through `log` as warnings and left out; of several lines on one key the
// last one wins, in the place of the first.
RestoredHotkeys restoreHotkeys(const QStringList& lines, const QString& modelName, const QStringList& motionPaths,
                               const QStringList& parameterIds, const LogFunction& log);

} // namespace Vantor
