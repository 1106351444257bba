#pragma once

#include "i18n/appLocale.h"

#include <QString>

// What the automatic-channel page says when an edit would make its channel file larger than the
// page and the foreground watcher read, in English and Japanese. Values go in as "{name}" (see
// fillIn).
struct ChannelFileTexts {
    QString editTooLarge;  // {size}: the largest channel file, in KiB
};

const ChannelFileTexts &channelFileTexts(AppLocale locale);
// The texts of the language in use.
const ChannelFileTexts &channelFileTexts();
