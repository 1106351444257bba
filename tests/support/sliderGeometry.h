#pragma once

#include "common/widget/sliderDebounce.h"
#include "common/widget/sliderTrack.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QRectF>

#include <string>
#include <utility>

// Whether a slider's parts stand apart as drawn now: the minus button, the track and the plus button
// side by side inside the slider, the thumb wholly on the track and clear of both buttons. A
// description of the first overlap, empty when there is none. Pending layouts run first.
inline std::string sliderPartsOverlap(const SliderDebounce *slider)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const auto *track = slider->findChild<const SliderTrack *>(QStringLiteral("sliderTrack"));
    if (!track)
        return "no track";
    const auto describe = [](const char *what, const QRectF &r) {
        return std::string(what) + " at " + std::to_string(int(r.x())) + ".." + std::to_string(int(r.right()));
    };
    const QRectF sliderArea(slider->rect());
    const QRectF trackArea(track->geometry());
    const QRectF thumb = track->thumbRect().translated(track->pos());
    QList<std::pair<const char *, QRectF>> buttons;
    for (const char *name : {"sliderMinus", "sliderPlus"}) {
        const auto *button = slider->findChild<const QWidget *>(QString::fromLatin1(name));
        if (button && button->isVisibleTo(slider))
            buttons.append({name, QRectF(button->geometry())});
    }
    for (const auto &[name, area] : buttons) {
        if (area.intersects(thumb))
            return describe("the thumb", thumb) + " covers " + describe(name, area);
    }
    if (!trackArea.contains(thumb))
        return describe("the thumb", thumb) + " leaves " + describe("the track", trackArea);
    if (!sliderArea.contains(trackArea))
        return describe("the track", trackArea) + " leaves the slider of width " + std::to_string(slider->width());
    for (const auto &[name, area] : buttons) {
        if (!sliderArea.contains(area))
            return describe(name, area) + " leaves the slider of width " + std::to_string(slider->width());
        if (area.intersects(trackArea))
            return describe("the track", trackArea) + " runs under " + describe(name, area);
    }
    return {};
}
