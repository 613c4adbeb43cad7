/*
 * Returns each counter's value before advancing it, so motion and expression ids can coincide.
 */
#include "tarvik/setting/settings_record.h"

namespace Pelora::Tarvik::Framework::Setting {

int nextMotionId()
{
    static int next = 0;
    return next++;
}

int nextExpressionId()
{
    static int next = 0;
    return next++;
}

} // namespace Pelora::Tarvik::Framework::Setting
