#pragma once

#include <QString>

namespace Vantor {

// Whether two paths name the same place, compared element by element with "/" and
// "\" both counting as separators and letters compared exactly.
bool isSamePath(const QString& a, const QString& b);

// Whether the file at `path` lies inside `folder` once links are resolved: folders on
// the way may be links leading out. A path whose folder does not exist yet counts as inside.
bool liesInside(const QString& path, const QString& folder);

// Whether every character of `text` can be written in ISO 8859-1.
bool isLatin1Text(const QString& text);

// Whether `text` can stand in a line of FaceRig's command files: a control character
// (a line end above all) would start a command of its own, and an apostrophe would
// end a quoted value early, since the quoting knows no escape.
bool fitsCommandLine(const QString& text);

// Whether `name` can name a single file or folder inside a given folder: not empty,
// not "." or "..", and without a path separator, NUL or other control character.
bool isSingleFileName(const QString& name);

// Whether a model name can name the export folder and every FaceRig file and stand
// in their command lines.
bool isUsableModelName(const QString& name);

// The error reported by every function that refuses to write for an unusable model name.
QString unusableModelNameMessage();
// The error reported by every function that refuses to read for an unusable model name.
QString unreadableModelNameMessage();

// `text` with each control character shown as U+FFFD, fit for a log line.
QString printableText(const QString& text);

} // namespace Vantor
