/*
 * Builds the home screen's card for one serial port and runs the identification behind it. On
 * first show, deviceConfirm drives identify. identify asks the port for its name, version and
 * direction, then closes it. checkPublishedFirmware then reads the published version from the
 * maker's site and, through downloadLatestFirmware, downloads any newer firmware. These steps fill
 * plain fields (name, version, direction, supported, hwNotice, newerFw, latestFw, imagePath), and
 * only refresh turns those fields into widgets. The buttons read the fields at click time, so they
 * open pages for the identified device, and the settings page opens only once supported is set.
 */
#include "deviceControl.h"

#include "channelList.h"
#include "common/func/appLogger.h"
#include "common/func/firmwareDownload.h"
#include "common/func/picture.h"
#include "common/func/portScan.h"
#include "common/func/serialLink.h"
#include "common/func/versionFile.h"
#include "common/func/webAccess.h"
#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/widget/navigationStack.h"
#include "common/widget/styleSheet.h"
#include "common/widget/tn.h"
#include "common/widget/webPage.h"
#include "device/deviceSetting.h"
#include "device/device_registry.h"
#include "deviceControlPage.h"
#include "firmUpdate.h"
#include "i18n/localeSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The one model that gets the hardware-notice form when its firmware is below the model's minimum.
const QString nembra = QStringLiteral("zorv-nembra");
// The maker's notice of the hardware modification, for the one model that has it.
const QString hardwareNoticePath = QStringLiteral("/product/zorv-nembra/document/hardware_notice.html");

// These two models are configured on their own devices' pages; the home screen offers them no card.
bool drawsNoCard(const QString &name)
{
    return name == QStringLiteral("zorv-ostrel") || name == QStringLiteral("zorv-kaddo");
}

// A flat, rounded rule for one push button; the fill goes in as QColor::name(), a "#rrggbb"
// string.
QString buttonStyle(const QColor &background)
{
    return QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 4px; padding: 0 12px; }")
        .arg(background.name());
}

// Fill of the hardware-notice and firmware-update buttons, and colour of the error line.
const QColor errorRed = QColor(0xF4, 0x43, 0x36);
// Colour of the newer-firmware line.
const QColor orange = QColor(0xFF, 0x98, 0x00);

}  // namespace

// Builds every widget once with empty texts. All text, visibility and styling come from refresh,
// so the card can be drawn before identification and redrawn whenever its fields change.
DeviceCheck::DeviceCheck(QString address_, std::shared_ptr<SerialPort> port_, LoadingSwitch changeLoading_,
                         QWidget *parent)
    : QWidget(parent), address(std::move(address_)), port(std::move(port_)), changeLoading(std::move(changeLoading_)),
      _picture(new QLabel), _title(new TN(QString(), 18, 600, ThemeColors::mainText())), _details(new QWidget),
      _latestFirmware(new TN(QString(), 13, 500, orange)), _error(new TN(QString(), 13, 500, errorRed)),
      _address(new TN(QString(), 13, 400, ThemeColors::secondaryText()))
{
    setObjectName(QStringLiteral("deviceCard"));
    setCursor(Qt::PointingHandCursor);
    _picture->setObjectName(QStringLiteral("cardPicture"));
    _picture->setFixedSize(100, 100);
    _picture->setAlignment(Qt::AlignCenter);
    _title->setObjectName(QStringLiteral("cardTitle"));
    _latestFirmware->setObjectName(QStringLiteral("cardLatestFirmware"));
    _latestFirmware->setWordWrap(true);
    _error->setObjectName(QStringLiteral("cardError"));
    _address->setObjectName(QStringLiteral("cardAddress"));

    // These labels are fixed and untranslated. The four buttons sit inside _details and vanish
    // with it in the hardware-notice form.
    _setting = rowButton(QStringLiteral("Setting"), QStringLiteral("settingButton"));
    _control = rowButton(QStringLiteral("Control"), QStringLiteral("controlButton"));
    _autoChannel = rowButton(QStringLiteral("AutoChannel"), QStringLiteral("autoChannelButton"));
    _manual = rowButton(QStringLiteral("Manual"), QStringLiteral("manualButton"));
    connect(_setting, &QPushButton::clicked, this, &DeviceCheck::openSetting);
    // The lambdas read name at click time, so each page opens for the name found by
    // identification, not the empty one the card starts with.
    connect(_control, &QPushButton::clicked, this, [this] { openPage(this, new DeviceControl(address, name)); });
    connect(_autoChannel, &QPushButton::clicked, this, [this] { openPage(this, new ChannelList(address, name)); });
    connect(_manual, &QPushButton::clicked, this, [this] { manualAccess(name); });

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    for (QPushButton *b : {_setting, _control, _autoChannel, _manual})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto *details = new QVBoxLayout(_details);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(4);
    for (TN *line : {_latestFirmware, _error, _address})
        details->addWidget(line);
    details->addLayout(buttons);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(6);
    lines->addWidget(_title);
    lines->addWidget(_details);
    lines->addStretch(1);

    // Sits outside _details, so it stays visible when refresh hides the details for hwNotice.
    _hwNoticeButton = rowButton(QStringLiteral("ハードウェア改修のお知らせ"), QStringLiteral("hardwareNoticeButton"));
    connect(_hwNoticeButton, &QPushButton::clicked, this, [this] { openWebPage(this, makerSiteUrl(hardwareNoticePath)); });
    // Its text is set by refresh in the current language.
    _firmwareUpdate = rowButton(QString(), QStringLiteral("firmwareUpdateButton"));
    connect(_firmwareUpdate, &QPushButton::clicked, this, [this] { openPage(this, new FirmUpdate(address, name)); });

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(16);
    row->addWidget(_picture, 0, Qt::AlignTop);
    row->addLayout(lines, 1);
    row->addWidget(_hwNoticeButton, 0, Qt::AlignVCenter);
    row->addWidget(_firmwareUpdate, 0, Qt::AlignVCenter);
    // First draw: name, version and direction are still empty, so the title shows only its fixed
    // parts, "-() ver.".
    refresh();
}

QPushButton *DeviceCheck::rowButton(const QString &label, const QString &objectName)
{
    auto *button = new QPushButton(label);
    button->setObjectName(objectName);
    button->setFont(AppFonts::textFont(13, 500));
    button->setMinimumHeight(32);
    return button;
}

// Null for a name the registry does not hold; every caller here checks the result before using it.
const DeviceProfile *DeviceCheck::profile() const { return DeviceRegistry::get(name); }

void DeviceCheck::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Identification starts on the first show only. Hiding and showing the card again does not ask
    // the device a second time, and a card that is never shown never queries its port.
    if (!_started) {
        _started = true;
        startWithoutWaiting(deviceConfirm());
    }
}

// Whatever fails on the way, a card that is still on the screen ends its identification by
// redrawing and clearing the home screen's busy state. A card removed meanwhile does nothing more.
QCoro::Task<> DeviceCheck::deviceConfirm()
{
    // Guards against the card being deleted during the await; the card's fields are not touched
    // afterwards unless self is still set.
    QPointer<DeviceCheck> self(this);
    try {
        co_await identify();
    } catch (...) {
        if (self)
            AppLogger::log(QStringLiteral("deviceConfirm error for ") + name);
    }
    if (!self)
        co_return;
    // Set even when identify threw, so drawsNothing and identified report the end either way; the
    // fields then hold whatever was read before the failure.
    _identified = true;
    refresh();
    if (changeLoading)
        changeLoading(false);
}

QCoro::Task<> DeviceCheck::identify()
{
    // Each await can outlive the card, so every resumption checks self before writing a field.
    QPointer<DeviceCheck> self(this);
    // The local copy shares ownership of the port, keeping it alive for the three queries and
    // close() even if the card is removed meanwhile.
    const std::shared_ptr<SerialPort> link = port;
    const QString answer = co_await paramUpdateStr(link, QStringLiteral("ready;"));
    if (!self)
        co_return;
    name = deviceNameFrom(answer);
    AppLogger::log(QStringLiteral("DeviceName:") + answer);
    // With no profile the minimum is 0, so any non-negative version counts as supported at the
    // end.
    minVersion = profile() ? profile()->minFirmwareVersion : 0;

    const int deviceVersion = co_await paramUpdate(link, QStringLiteral("version;"));
    if (!self)
        co_return;
    version = QString::number(deviceVersion);
    AppLogger::log(QStringLiteral("DeviceVer:") + version);

    const int directionCode = co_await paramUpdate(link, QStringLiteral("direction;"));
    if (!self)
        co_return;
    AppLogger::log(QStringLiteral("DeviceDirection:") + QString::number(directionCode));
    // Uses the model's own labels when it is catalogued, otherwise flipDirectionLabel's.
    direction = profile() ? profile()->directionLabel(directionCode) : flipDirectionLabel(directionCode);
    // Closed once the three queries are answered, before the slower web check.
    link->close();

    // A name that is not a plain device name is shown, but never becomes a path or an address.
    if (isUsableDeviceName(name)) {
        co_await checkPublishedFirmware();
        if (!self)
            co_return;
    }
    AppLogger::log(QStringLiteral("deviceConfirm finalize for ") + name);
    // Example: with minimum 5 and device version 3, supported stays false. For zorv-nembra
    // hwNotice becomes true; any other model instead shows the needUpdate line when Setting is
    // clicked.
    if (deviceVersion >= minVersion)
        supported = true;
    else if (name == nembra)
        hwNotice = true;
}

QCoro::Task<> DeviceCheck::checkPublishedFirmware()
{
    QPointer<DeviceCheck> self(this);
    // Only a usable name reaches this line, so an unusable one keeps noImagePath.
    imagePath = QStringLiteral("asset/img/icon/") + name + QStringLiteral(".png");
    AppLogger::log(QStringLiteral("Fetch update.dat start for ") + name);
    const QString body = co_await fetchWebData(productFileUrl(name, QStringLiteral("/update.dat")));
    if (!self)
        co_return;
    AppLogger::log(QStringLiteral("Fetch update.dat done (len:") + QString::number(body.size()) + QLatin1Char(')'));
    const std::optional<int> published = publishedFirmwareVersion(body);
    // When update.dat yields no version, latestFw stays 0 and newerFw stays false, so no
    // newer-firmware line appears.
    if (!published)
        co_return;
    latestFw = *published;
    // A decimal comparison: version "7" against published 9 gives 7 < 9, so the line and the
    // update button appear and the file is downloaded. A version text that is not a number reads
    // as 0.
    if (version.toInt() < latestFw) {
        newerFw = true;
        const QString number = QString::number(latestFw);
        AppLogger::log(QStringLiteral("Download firmware start v") + number);
        co_await downloadLatestFirmware(latestFw);
        if (!self)
            co_return;
        AppLogger::log(QStringLiteral("Download firmware done v") + number);
    }
}

QCoro::Task<> DeviceCheck::downloadLatestFirmware(int latestVersion)
{
    const DeviceProfile *model = profile();
    // An uncatalogued model has no product name or extension, so nothing is downloaded, although
    // newerFw stays set.
    if (!model)
        co_return;
    // A named value: g++ 12 destroys a braced temporary in a co_await twice.
    const FirmwareFile file{name, model->productName, model->firmwareExt, latestVersion};
    co_await downloadFirmware(file);
}

void DeviceCheck::updateErrMessage(const QString &text)
{
    // Drops any language-following text first, so a text given from outside stays exactly as
    // given.
    _errMessageText = nullptr;
    errMessage = text;
    refresh();
}

void DeviceCheck::openSetting()
{
    // Both the card's click and the Setting button land here; an unsupported device gets the
    // needUpdate line instead of the page.
    if (!supported) {
        updateErrMessage(texts().main.needUpdate);
        // Installed after updateErrMessage, which would otherwise clear it; every later refresh
        // recomputes the line in the current language.
        _errMessageText = [] { return texts().main.needUpdate; };
        return;
    }
    openPage(this, new DeviceSetting(name, direction, address));
}

void DeviceCheck::manualAccess(const QString &deviceName)
{
    // An unusable name never becomes part of a URL; the click then does nothing visible.
    if (!isUsableDeviceName(deviceName))
        return;
    // The Japanese locale gets manual_jp.pdf; every other locale gets manual_en.pdf.
    const bool japanese = LocaleSettings::instance().currentLocale() == AppLocale::ja;
    const QString file = japanese ? QStringLiteral("manual_jp.pdf") : QStringLiteral("manual_en.pdf");
    openWebPage(this, productFileUrl(deviceName, QStringLiteral("/document/") + file));
}

// False until identification ends, so a card is not dropped while its name is still unknown.
bool DeviceCheck::drawsNothing() const { return _identified && drawsNoCard(name); }

void DeviceCheck::refresh()
{
    // Hidden but still refreshed; nothing in refresh shows it again.
    if (drawsNoCard(name))
        hide();
    // Recomputes the error line when the card has an error of its own.
    if (_errMessageText)
        errMessage = _errMessageText();
    const DeviceProfile *model = profile();
    if (imagePath != _shownPicture) {  // a redraw of the home screen keeps the decoded picture
        _shownPicture = imagePath;
        _picture->setPixmap(assetPicture(imagePath, _picture->size()));
    }
    // Example: name "zorv-nembra", direction "std" and version "12" give "ZORV-NEMBRA-(STD)
    // ver.12".
    _title->setText(name.toUpper() + QStringLiteral("-(") + direction.toUpper() + QStringLiteral(") ver.") + version);
    _title->setColor(ThemeColors::mainText());

    // The hardware-notice form keeps only the picture, the title and the notice button.
    _details->setVisible(!hwNotice);
    _latestFirmware->setVisible(newerFw);
    // The text is set even while the line is hidden, so it is already current when newerFw turns
    // on.
    _latestFirmware->setText(texts().main.latestFirmware(latestFw));
    _error->setVisible(!errMessage.isEmpty());
    _error->setText(errMessage);
    _address->setText(address);
    _address->setColor(ThemeColors::secondaryText());
    // Control and AutoChannel appear only for catalogued models that have the feature; Setting and
    // Manual always show.
    _control->setVisible(model && model->hasDeviceControl);
    _autoChannel->setVisible(model && model->hasAutoChannel);
    for (QPushButton *b : {_setting, _control, _autoChannel, _manual})
        applyStyleSheet(b, buttonStyle(AppTheme::primaryButtonColor()));

    _hwNoticeButton->setVisible(hwNotice);
    // In the hardware-notice form the notice replaces the firmware-update offer.
    _firmwareUpdate->setVisible(!hwNotice && newerFw);
    _firmwareUpdate->setText(texts().main2.firmwareUpdate);
    for (QPushButton *b : {_hwNoticeButton, _firmwareUpdate})
        applyStyleSheet(b, buttonStyle(errorRed));
    update();
}

void DeviceCheck::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The card's background is one of two fills, chosen by ThemeColors::byMode from the display
    // mode, with corners of radius 6.
    painter.setBrush(ThemeColors::byMode(0xFF444444, 0xFFF5F5F5));
    painter.drawRoundedRect(rect(), 6, 6);
}

void DeviceCheck::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must be a left click that is still inside the card, so dragging off cancels it.
    // Child buttons take their own clicks, so only the card's bare area reaches this handler.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openSetting();
}
