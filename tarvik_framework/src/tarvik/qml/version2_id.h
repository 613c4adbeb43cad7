#pragma once

// Parameter ids of the older, upper-case style: "ParamAngleX" is "PARAM_ANGLE_X" there.

#include <QString>

namespace Pelora::Tarvik::Framework::Qml {

// The id in the upper-case style with underscores. An id already in that style
// comes back unchanged.
QString toVersion2Id(const QString& id);

} // namespace Pelora::Tarvik::Framework::Qml
