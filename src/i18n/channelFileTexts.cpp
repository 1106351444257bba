/*
 * Builds the one message about an oversized channel file in English and Japanese, each table once,
 * on the first call, and returns the one for the locale asked for; the call without a locale asks
 * LocaleSettings for the language in use.
 */
#include "i18n/channelFileTexts.h"

#include "i18n/localeSettings.h"

namespace {

ChannelFileTexts englishChannelFileTexts()
{
    ChannelFileTexts t;
    t.editTooLarge = QStringLiteral(
        u"Error:The change was not made: the channel file would be larger than {size} KiB, more than the automatic "
        u"channel change reads. Remove registered apps you no longer need.");
    return t;
}

ChannelFileTexts japaneseChannelFileTexts()
{
    ChannelFileTexts t;
    t.editTooLarge = QStringLiteral(
        u"エラー:変更しませんでした。チャンネルファイルが {size} KiB を超え、自動チャンネル変更で読み込めなくなるためです。"
        u"不要な登録アプリを削除してください。");
    return t;
}

}  // namespace

const ChannelFileTexts &channelFileTexts(AppLocale locale)
{
    static const ChannelFileTexts english = englishChannelFileTexts();
    static const ChannelFileTexts japanese = japaneseChannelFileTexts();
    // Japanese picks its table; any other locale falls back to English.
    return locale == AppLocale::ja ? japanese : english;
}

const ChannelFileTexts &channelFileTexts() { return channelFileTexts(LocaleSettings::instance().currentLocale()); }
