/*
 * Maps a direction answer to its label: 1 gives the alternate label, any other answer the default
 * one.
 */
#include "device/device_profile.h"

QString flipDirectionLabel(int answer)
{
    return answer == 1 ? QStringLiteral("flip") : QStringLiteral("std");
}

QString handDirectionLabel(int answer)
{
    return answer == 1 ? QStringLiteral("lh") : QStringLiteral("rh");
}
