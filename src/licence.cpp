/*
 * Lists the open-source packages shipped in the program's resources and shows their licence texts.
 * shippedLicences reads an index of tab-separated lines, each a package name and its
 * space-separated text files, and loads every text with a bounded read. LicencePage builds one
 * flat button per package and fills in their wording and colours in refresh, which runs at
 * construction and again on every show. This lets a language or display-mode change made elsewhere
 * appear when the page comes back. Tapping an entry pushes a LicenceTexts page onto the enclosing
 * navigation stack without waiting for it to close.
 */
#include "licence.h"

#include "common/func/backgroundStep.h"
#include "common/func/boundedFileRead.h"
#include "common/func/picture.h"
#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/widget/baseFrame.h"
#include "common/widget/navigationStack.h"
#include "common/widget/tn.h"
#include "i18n/localeSettings.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The read goes through readFileBounded with largestTextFile as its bound, and the bytes it hands
// back are decoded as UTF-8.
QString resourceText(const QString &path)
{
    return QString::fromUtf8(readFileBounded(path, largestTextFile).data);
}

// Asked anew on each call rather than stored, so the wording follows a language change the next
// time refresh runs.
bool japanese() { return LocaleSettings::instance().currentLocale() == AppLocale::ja; }

// Colours of the page, dark mode first.
QColor largeText() { return ThemeColors::byMode(0xFFFFFFFF, 0x8A000000); }
QColor mediumText() { return ThemeColors::byMode(0xB3FFFFFF, 0x8A000000); }
QColor cardColour() { return ThemeColors::byMode(0xFF444444, 0xFFF5F5F5); }

QString colourName(const QColor &c) { return c.name(QColor::HexArgb); }

// Rebuilt from the current theme on every refresh, so the card, text and divider colours follow a
// display-mode switch.
void styleEntry(QPushButton *entry)
{
    entry->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                                        "border-bottom: 1px solid %3; text-align: left; padding: 10px 16px; }")
                             .arg(colourName(cardColour()), colourName(mediumText()),
                                  colourName(AppTheme::dividerColor())));
}

// A package's licence texts, one after another with a divider between them.
class LicenceTexts : public QWidget {
public:
    // A divider goes before every text, the first one included, so it also separates the count
    // line from the first text.
    explicit LicenceTexts(const LicencePackage &package)
    {
        setObjectName(QStringLiteral("licenceTexts"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(24, 16, 24, 24);
        column->setSpacing(12);
        column->addWidget(new TN(LicencePage::countText(package.texts.size()), 14, 400, mediumText()));
        for (const QString &text : package.texts) {
            auto *divider = new QFrame;
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background: %1;").arg(colourName(AppTheme::dividerColor())));
            column->addWidget(divider);
            auto *body = new QLabel(text);
            body->setFont(AppFonts::textFont(13, 400));
            // Plain text, so characters such as '<' in a licence are shown as written and not read
            // as markup.
            body->setTextFormat(Qt::PlainText);
            body->setWordWrap(true);
            body->setTextInteractionFlags(Qt::TextSelectableByMouse);
            body->setStyleSheet(QStringLiteral("color: %1;").arg(colourName(largeText())));
            column->addWidget(body);
        }
        column->addStretch(1);
        setMaximumWidth(900);
    }
};

}  // namespace

QList<LicencePackage> shippedLicences()
{
    QList<LicencePackage> packages;
    // Blank lines and lines starting with '#' are skipped, and a line must split into exactly two
    // fields on tabs. For example, "name<TAB>A.txt B.txt" gives a package with two texts read from
    // ":/licences/A.txt" and ":/licences/B.txt". A line with a second tab is dropped whole.
    const QStringList lines = resourceText(QStringLiteral(":/licences/index.txt")).split(u'\n');
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u'\t');
        if (parts.size() != 2)
            continue;
        LicencePackage package{parts[0], {}};
        // SkipEmptyParts keeps doubled spaces from making an empty file name. A name followed by
        // an empty file field still yields a package, with zero texts.
        for (const QString &file : parts[1].split(u' ', Qt::SkipEmptyParts))
            package.texts.append(resourceText(QStringLiteral(":/licences/") + file));
        packages.append(package);
    }
    return packages;
}

// The wording a licences page carries in each language.
QString LicencePage::titleText() { return japanese() ? QStringLiteral("ライセンス") : QStringLiteral("Licenses"); }

QString LicencePage::noticeText()
{
    return japanese() ? QStringLiteral("Tovrelin は以下のオープンソースソフトウェアを利用しています。")
                      : QStringLiteral("Tovrelin is built on the open-source software listed below.");
}

// English uses the singular only for exactly one, so 0 gives "0 licenses".
QString LicencePage::countText(int count)
{
    if (japanese())
        return QStringLiteral("%1 件のライセンス").arg(count);
    return count == 1 ? QStringLiteral("1 license") : QStringLiteral("%1 licenses").arg(count);
}

// _packages is filled in the initialiser list because buildBody, called just below, makes one
// entry per package.
LicencePage::LicencePage(QWidget *parent) : QWidget(parent), _packages(shippedLicences())
{
    setObjectName(QStringLiteral("licencePage"));
    _frame = new BaseFrame(titleText(), buildBody(), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
    // The entries are created without text; refresh gives them their labels, widths and styles.
    refresh();
}

QWidget *LicencePage::buildBody()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 24, 0, 24);
    column->setSpacing(8);

    auto *logo = new QLabel;
    logo->setObjectName(QStringLiteral("licenceLogo"));
    logo->setPixmap(fittedPicture(QStringLiteral(":/asset/img/icon/zorvane.png"), QSize(160, 48)));
    logo->setAlignment(Qt::AlignCenter);
    column->addWidget(logo);
    // The name line is drawn at size 24 and the version line at 14. Both are kept in _headTexts so
    // refresh can recolour them.
    for (const QString &text : {QStringLiteral("Tovrelin"), QStringLiteral("ver24")}) {
        auto *line = new TN(text, text == QLatin1String("Tovrelin") ? 24 : 14, 400, largeText());
        line->setAlignment(Qt::AlignCenter);
        _headTexts.append(line);
        column->addWidget(line);
    }
    _notice = new TN(noticeText(), 12, 400, mediumText());
    _notice->setAlignment(Qt::AlignCenter);
    column->addWidget(_notice);
    column->addSpacing(16);

    for (int i = 0; i < _packages.size(); ++i) {
        auto *entry = new QPushButton;
        entry->setObjectName(QStringLiteral("licencePackage%1").arg(i));
        entry->setFlat(true);
        entry->setCursor(Qt::PointingHandCursor);
        entry->setFont(AppFonts::textFont(14, 400));
        entry->setMaximumWidth(600);
        // The lambda captures the index rather than the package, and openPackage checks it against
        // the list again.
        connect(entry, &QPushButton::clicked, this, [this, i] { openPackage(i); });
        _entries.append(entry);
        column->addWidget(entry, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    return body;
}

void LicencePage::refresh()
{
    _frame->setTitle(titleText());
    for (TN *line : _headTexts)
        line->setColor(largeText());
    _notice->setText(noticeText());
    _notice->setColor(mediumText());
    // _entries and _packages have the same length because buildBody made one entry per package.
    for (int i = 0; i < _entries.size(); ++i) {
        _entries[i]->setText(_packages[i].name + u'\n' + countText(_packages[i].texts.size()));
        _entries[i]->setMinimumWidth(600);
        styleEntry(_entries[i]);
    }
}

void LicencePage::openPackage(int index)
{
    // With no navigation stack above this page, or an index out of range, the tap does nothing.
    NavigationStack *stack = NavigationStack::of(this);
    if (!stack || index < 0 || index >= _packages.size())
        return;
    auto *page = new BaseFrame(_packages[index].name, new LicenceTexts(_packages[index]));
    page->setObjectName(QStringLiteral("licenceDetail"));
    // The pushed page returns no value, so its task is started and never awaited.
    startWithoutWaiting(stack->push<int>(page));  // nothing comes back from it
}

// Refreshing on each show picks up language and display-mode changes made while the page was
// hidden.
void LicencePage::showEvent(QShowEvent *event)
{
    refresh();
    QWidget::showEvent(event);
}
