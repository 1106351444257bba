/*
 * Refuses an operation, with a status text, unless params report the port's device as read.
 */
#include "core/devicePageLogic.h"

#include "i18n/layoutTexts.h"

bool DevicePageLogic::refusedForAnotherDevice()
{
    if (params.deviceOnPortIsRead())
        return false;
    textUpdate(layoutTexts().anotherDevice);
    return true;
}
