#pragma once

// A model folder whose parameters have ids in the older upper-case style
// ("PARAM_ANGLE_X"), as models made for an older runtime do.

#include <QString>
#include <QTemporaryDir>

namespace QmlTypesTest {

class LegacyIdModelFolder
{
public:
    // Parameters PARAM_ANGLE_X in [-30, 30] (default 0) and PARAM_EYE_L_OPEN in
    // [0, 1] (default 1), one part, no drawables. Throws when it cannot be written.
    LegacyIdModelFolder();

    QString settingsPath() const;

private:
    QTemporaryDir m_root;
};

} // namespace QmlTypesTest
