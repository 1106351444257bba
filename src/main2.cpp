#include "main2.h"

#include "common/const/choiceLists.h"
#include "common/func/appLogger.h"
#include "common/func/appSettings.h"
#include "common/func/picture.h"
#include "common/func/portScan.h"
#include "common/func/statusMessageTime.h"
#include "common/func/timeSource.h"
#include "common/func/versionFile.h"
#include "common/func/webAccess.h"
#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/theme/displayMode.h"
#include "common/widget/baseFrame.h"
#include "common/widget/checkBox.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/iconButton.h"
#include "common/widget/navigationStack.h"
#include "common/widget/overlayLoading.h"
#include "common/widget/roundedButton.h"
#include "common/widget/statusLine.h"
#include "common/widget/statusLinePlace.h"
#include "common/widget/tn.h"
#include "common/widget/webPage.h"
#include "deviceControl.h"
#include "i18n/localeSettings.h"
#include "licence.h"
#include "pointerEdit.h"
#include "platform/ui/appTray.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

constexpr int sidePanelWidth = 250;
// The panel spans the body from the title bar down to the bottom of the smallest window (720 high),
// and further down in a taller one.
constexpr int sidePanelMinimumHeight = 720 - BaseFrame::titleBarHeight;
constexpr int cardListWidth = 800;
constexpr int unpaintedStartMs = 500;

// The maker's pages on the video and social services; the maker's own site comes from webAccess.
const QString videoChannel = QStringLiteral("https://www.youtube.com/@zorvane");
const QString socialPage = QStringLiteral("https://x.com/zorvane");

namespace Glyph {
constexpr char16_t publicWeb = 0xe80b;
constexpr char16_t download = 0xe2c4;
constexpr char16_t video = 0xe63a;
constexpr char16_t social = 0xe0e6;
constexpr char16_t refresh = 0xe5d5;
}  // namespace Glyph

// The side panel draws its own background: blue in light mode, 2C2C2C in dark mode.
class SidePanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), ThemeColors::byMode(0xFF2C2C2C, 0xFF2196F3));
    }
};

// The column of a box of fixed width. The column around the box asks the box's height for its own
// width, which is wider, and for each width the window takes; the box's texts wrap at the box's
// width only, so that is the width they are asked about (and each is laid out once).
class FixedWidthColumn : public QVBoxLayout {
public:
    using QVBoxLayout::QVBoxLayout;

    int heightForWidth(int width) const override
    {
        if (const QWidget *box = parentWidget()) {
            const QMargins margins = box->contentsMargins();
            const int sides = margins.left() + margins.right();
            const int narrowest = box->minimumWidth() - sides;
            width = std::clamp(width, narrowest, std::max(narrowest, box->maximumWidth() - sides));
        }
        return QVBoxLayout::heightForWidth(width);
    }
};

std::optional<QString> itemAt(const QStringList &items, int index)
{
    if (index < 0 || index >= items.size())
        return std::nullopt;  // a value stored by hand that no item matches shows no choice
    return items.at(index);
}

}  // namespace

ZorvLogo::ZorvLogo(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("zorvLogo"));
    setFixedSize(180, 30);
    // The maker's logo as fittedPicture fits it to this size, kept as a picture of its own: the start
    // decodes a picture of this size and scales nothing.
    setPixmap(fittedPicture(QStringLiteral(":/asset/img/icon/zorvane-180x30.png"), size()));
    setAlignment(Qt::AlignCenter);
}

void ZorvLogo::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    ++_tapCount;
    if (_tapCount >= tapsToOpen)
        emit recordPageRequested();
}

ExampleApp::ExampleApp(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("homeScreen"));
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(buildSidePanel());
    row->addWidget(buildDeviceArea(), 1);

    _frame = new BaseFrame(texts().main.selectDevice, body, this);
    _refreshButton = new IconButton(Glyph::refresh, 28);
    _refreshButton->setObjectName(QStringLiteral("refreshButton"));
    connect(_refreshButton, &IconButton::clicked, this, [this] { startWithoutWaiting(refreshPorts()); });
    _frame->setFloatingActionButton(_refreshButton);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_frame);
    _overlay = new OverlayLoading(this);

    // A change of language redraws the home screen (pages opened later draw in it by themselves).
    connect(&LocaleSettings::instance(), &LocaleSettings::localeChanged, this, &ExampleApp::refresh);
    refresh();
}

QWidget *ExampleApp::buildSidePanel()
{
    _sidePanel = new SidePanel;
    _sidePanel->setObjectName(QStringLiteral("sidePanel"));
    _sidePanel->setFixedWidth(sidePanelWidth);
    _sidePanel->setMinimumHeight(sidePanelMinimumHeight);
    auto *column = new QVBoxLayout(_sidePanel);
    column->setContentsMargins(25, 20, 25, 20);
    column->setSpacing(8);

    auto *logo = new ZorvLogo;
    connect(logo, &ZorvLogo::recordPageRequested, this, [this] { openPage(this, new PointerEdit); });
    column->addWidget(logo, 0, Qt::AlignHCenter);

    auto sideText = [&](const QString &objectName, qreal size, int weight) {
        auto *text = new TN(QString(), size, weight, Qt::white);
        text->setObjectName(objectName);
        text->setWordWrap(true);
        column->addWidget(text);
        return text;
    };
    _settingTool = sideText(QStringLiteral("settingTool"), 18, 600);
    _version = sideText(QStringLiteral("toolVersion"), 14, 400);
    _latestVersion = sideText(QStringLiteral("latestToolVersion"), 13, 500);
    _latestVersion->setColor(Qt::yellow);
    _sideLabels = {_settingTool, _version};

    column->addSpacing(8);
    column->addWidget(tBtn(QString(), Glyph::publicWeb, makerSiteUrl(QStringLiteral("/")), QStringLiteral("officialWebButton")));
    _links.last().second = [] { return texts().main.officialWeb; };
    column->addWidget(tBtn(QString(), Glyph::download, makerSiteUrl(QStringLiteral("/download/")),
                           QStringLiteral("toolDownloadButton")));
    _links.last().second = [] { return texts().main.toolDownload; };
    column->addWidget(tBtn(QStringLiteral("YouTube"), Glyph::video, videoChannel, QStringLiteral("youtubeButton")));
    column->addWidget(tBtn(QStringLiteral("X (Twitter)"), Glyph::social, socialPage, QStringLiteral("socialButton")));

    column->addSpacing(8);
    _sideLabels.append(sideText(QStringLiteral("languageLabel"), 14, 500));
    _sideLabels.last()->setText(QStringLiteral("Language/言語"));
    _language = new DropdownItem(DropdownItem::Fields{
        [this](const QString &key, const QString &value) { changeLanguage(key, value); }, QStringLiteral("language"),
        arrayLanguage(), std::nullopt, false});
    _language->setObjectName(QStringLiteral("languageDropdown"));
    column->addWidget(_language);
    _sideLabels.append(sideText(QStringLiteral("displayModeLabel"), 14, 500));
    _sideLabels.last()->setText(QStringLiteral("Display Mode"));
    _displayMode = new DropdownItem(DropdownItem::Fields{
        [this](const QString &key, const QString &value) { changeDisplayMode(key, value); },
        QStringLiteral("displayMode"), arrayDisplayMode(), std::nullopt, false});
    _displayMode->setObjectName(QStringLiteral("displayModeDropdown"));
    column->addWidget(_displayMode);

    _taskTray = new CheckBox(QString(), Qt::white);
    _taskTray->setObjectName(QStringLiteral("taskTrayBox"));
    connect(_taskTray, &QCheckBox::clicked, this, [this](bool on) { changeTaskTray(on ? 1 : 0); });
    column->addWidget(_taskTray);
    _deepSeek = new CheckBox(QStringLiteral("Deep Seek Mode"), Qt::white);
    _deepSeek->setObjectName(QStringLiteral("deepSeekBox"));
    connect(_deepSeek, &QCheckBox::clicked, this, [this](bool on) { changeDeepSeek(on ? 1 : 0); });
    column->addWidget(_deepSeek);

    _licences = sideText(QStringLiteral("licencesEntry"), 14, 500);
    _licences->setText(QStringLiteral("OSS Licences"));
    _licences->setCursor(Qt::PointingHandCursor);
    _licences->installEventFilter(this);
    _sideLabels.append(_licences);
    column->addStretch(1);
    return _sidePanel;
}

RoundedButton *ExampleApp::tBtn(const QString &label, char16_t icon, const QString &address, const QString &objectName)
{
    auto *button = new RoundedButton(label);
    button->setObjectName(objectName);
    button->setFixedSize(200, 35);
    button->setIcon(AppFonts::glyphIcon(icon, Qt::white));
    button->setFont(AppFonts::textFont(14, 500));
    button->setLeftPadding(12);
    connect(button, &QPushButton::clicked, this, [this, address] { openWebPage(this, address); });
    _links.append({button, [label] { return label; }});
    return button;
}

QWidget *ExampleApp::buildDeviceArea()
{
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("deviceArea"));
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(24, 24, 24, 24);

    _cardList = new QWidget;
    _cardList->setObjectName(QStringLiteral("cardList"));
    _cardList->setFixedWidth(cardListWidth);
    _cardLayout = new FixedWidthColumn(_cardList);
    _cardLayout->setContentsMargins(0, 0, 0, 0);
    _cardLayout->setSpacing(12);
    column->addWidget(_cardList, 0, Qt::AlignLeft | Qt::AlignTop);

    _noDevice = buildNoDeviceTexts();
    column->addWidget(_noDevice, 0, Qt::AlignLeft | Qt::AlignTop);
    // Below the cards or the no-device texts, so a message moves no button; with more cards than the
    // window shows, it stands at the foot of the visible part.
    _status = new StatusLine;
    _status->setObjectName(QStringLiteral("homeStatusLine"));
    _status->setWordWrap(true);
    _status->setFixedWidth(cardListWidth);
    column->addWidget(new StatusLinePlace(_status), 0, Qt::AlignLeft | Qt::AlignTop);
    column->addStretch(1);
    return area;
}

QWidget *ExampleApp::buildNoDeviceTexts()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("noDevice"));
    box->setFixedWidth(cardListWidth);
    auto *column = new FixedWidthColumn(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const QStringList names{QStringLiteral("noDeviceText"), QStringLiteral("noDeviceHint"),
                            QStringLiteral("noDeviceDriverText")};
    for (const QString &name : names) {
        auto *text = new TN(QString(), name == names.first() ? 20 : 14, name == names.first() ? 600 : 400,
                            ThemeColors::mainText());
        text->setObjectName(name);
        text->setWordWrap(true);
        column->addWidget(text);
        _noDeviceTexts.append(text);
    }
    // The label wraps inside the button's fixed size, a few pixels in from its edges.
    _driverButton = new RoundedButton;
    _driverButton->setObjectName(QStringLiteral("driverButton"));
    _driverButton->setFixedSize(200, 50);
    _driverLabel = new TN(QString(), 13, 500, Qt::white, _driverButton);
    _driverLabel->setWordWrap(true);
    _driverLabel->setAlignment(Qt::AlignCenter);
    _driverLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    _driverLabel->setForegroundRole(QPalette::WindowText);  // in a button a label takes the button's text colour
    _driverLabel->setGeometry(_driverButton->rect().marginsRemoved(QMargins(8, 2, 8, 2)));
    connect(_driverButton, &QPushButton::clicked, this, [this] {
        startWithoutWaiting(AppLogger::exportToFile());
        openWebPage(this, makerSiteUrl(QStringLiteral("/document/DriverInstall.html")));
    });
    column->addWidget(_driverButton);
    return box;
}

void ExampleApp::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!_started) {
        _started = true;
        startUp();
    }
}

bool ExampleApp::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && _started && !_searchStarted)
        QMetaObject::invokeMethod(this, &ExampleApp::startSearching, Qt::QueuedConnection);
    return handled;
}

// The stored settings are read before the first frame, so it already shows the user's language
// and display mode. The scan needs the deep-seek flag, so it comes after that read; it and the
// version check start right after the first frame (the window appears without waiting for the
// serial ports or the network), each without waiting for the other.
void ExampleApp::startUp()
{
    deepSeekCheck();
    taskTrayCheck();
    langCheck();
    displayModeCheck();
    // A home screen that is never drawn (covered at once) still searches.
    QTimer::singleShot(scaledMs(unpaintedStartMs), this, &ExampleApp::startSearching);
}

void ExampleApp::startSearching()
{
    if (_searchStarted)
        return;
    _searchStarted = true;
    startWithoutWaiting(initPorts());
    startWithoutWaiting(verCheck());
}

void ExampleApp::deepSeekCheck() { setDeepSeekMode(AppSettings::read(SettingKey::deepSeekMode)); }

void ExampleApp::taskTrayCheck()
{
    setTaskTrayMode(AppSettings::read(SettingKey::taskTrayMode));
    if (taskTrayMode() == 1 && !AppTray::instance().setTrayMode(true, window()))
        trayModeUnavailable();
    refresh();
}

// Without a notification area there is no icon to bring a hidden window back: tray mode is off for
// this run, and the screen says why the box did not stay ticked. The stored choice stays, so a later
// start on a desktop with a notification area has its icon again. It says so on the next turn of the
// event loop: at the start the stored language is read only after the tray setting.
void ExampleApp::trayModeUnavailable()
{
    setTaskTrayMode(0);
    QMetaObject::invokeMethod(
        this, [this] { showStatus(texts().main.noNotificationArea, statusMessageSeconds); }, Qt::QueuedConnection);
}

void ExampleApp::langCheck()
{
    languageIndex = AppSettings::read(SettingKey::language);
    if (languageIndex == 0)
        LocaleSettings::instance().setLocale(AppLocale::en);
    else if (languageIndex == 1)
        LocaleSettings::instance().setLocale(AppLocale::ja);
    refresh();
}

void ExampleApp::displayModeCheck()
{
    setDisplayMode(AppSettings::read(SettingKey::displayMode));
    refresh();
}

QCoro::Task<> ExampleApp::initPorts()
{
    QPointer<ExampleApp> self(this);
    deviceFound = false;
    loading = true;
    refresh();
    const PortScanResult scan = co_await scanPorts(deepSeekMode() == 1);
    if (!self)
        co_return;
    ports = scan.ports;
    devicePorts.append(scan.devicePorts);
    if (!scan.devicePorts.isEmpty())
        deviceFound = true;
    devicePorts.removeDuplicates();
    refresh();
    // With devices listed, the first card that finishes its identification ends the busy state.
    if (!deviceFound) {
        loading = false;
        refresh();
    }
}

QCoro::Task<> ExampleApp::refreshPorts()
{
    QPointer<ExampleApp> self(this);
    loading = true;
    devicePorts.clear();
    refresh();
    co_await linkDelay(500);
    if (!self)
        co_return;
    co_await initPorts();
}

void ExampleApp::changeLoading(bool on)
{
    loading = on;
    refresh();
}

QCoro::Task<> ExampleApp::verCheck()
{
    QPointer<ExampleApp> self(this);
    const QString body = co_await fetchWebData(makerSiteUrl(QStringLiteral("/product/lumbrel/update.dat")));
    if (!self)
        co_return;
    const std::optional<int> published = publishedToolVersion(body);
    if (!published)
        co_return;
    latestToolVersion = *published;
    if (latestToolVersion > toolVersion)
        newerToolAvailable = true;
    refresh();
}

// Each handler takes the new value only once it is stored: a value that could not be stored would be
// gone at the next start, so the screen keeps the stored one (and says nothing more than the log).
void ExampleApp::changeLanguage(const QString &, const QString &value)
{
    const int index = int(arrayLanguage().indexOf(value));
    if (index < 0)
        return;
    if (AppSettings::store(SettingKey::language, index)) {
        languageIndex = index;
        LocaleSettings::instance().setLocale(index == 1 ? AppLocale::ja : AppLocale::en);
    }
    refresh();
}

void ExampleApp::changeDisplayMode(const QString &, const QString &value)
{
    const int index = int(arrayDisplayMode().indexOf(value));
    if (index < 0)
        return;
    if (AppSettings::store(SettingKey::displayMode, index))
        setDisplayMode(index);
    refresh();
}

void ExampleApp::changeTaskTray(int on)
{
    if (AppSettings::store(SettingKey::taskTrayMode, on)) {
        setTaskTrayMode(on);
        if (!AppTray::instance().setTrayMode(on == 1, window()))
            trayModeUnavailable();
    }
    refresh();
}

void ExampleApp::changeDeepSeek(int on)
{
    if (AppSettings::store(SettingKey::deepSeekMode, on))
        setDeepSeekMode(on);
    refresh();
}

void ExampleApp::showStatus(const QString &message, int seconds) { _status->textUpdate(message, seconds); }

QString ExampleApp::statusText() const { return _status->text(); }

void ExampleApp::refresh()
{
    const Translations &t = texts();
    _frame->setTitle(t.main.selectDevice);
    _settingTool->setText(t.main.settingTool);
    _version->setText(QStringLiteral("ver. ") + QString::number(toolVersion));
    _latestVersion->setVisible(newerToolAvailable);
    _latestVersion->setText(t.main.latestVersion(latestToolVersion));
    for (const auto &[button, label] : std::as_const(_links))
        button->setText(label());
    _language->setValue(itemAt(arrayLanguage(), languageIndex));
    _displayMode->setValue(itemAt(arrayDisplayMode(), displayMode()));
    _taskTray->setText(t.main.taskTrayMode);
    _taskTray->setChecked(taskTrayMode() == 1);
    _deepSeek->setChecked(deepSeekMode() == 1);

    _noDeviceTexts[0]->setText(t.main.noDevice);
    _noDeviceTexts[1]->setText(t.main.noDeviceWin);
    _noDeviceTexts[2]->setText(t.main.noDeviceUSBdriver);
    _driverLabel->setText(t.main.noDeviceUSBdriverButton);
    syncCards();
    // Listed ports whose devices all turned out to be ones without a card leave nothing to show
    // either: the no-device texts say so.
    const bool onlyCardless =
        !_cards.isEmpty() &&
        std::all_of(_cards.cbegin(), _cards.cend(), [](const QPointer<DeviceCheck> &card) { return card->drawsNothing(); });
    _noDevice->setVisible(!deviceFound || onlyCardless);
    _cardList->setVisible(deviceFound && !onlyCardless);

    _overlay->setFields(OverlayLoading::Fields{loading, std::nullopt, std::nullopt, std::nullopt});
    recolour();
}

// Cards live as long as their port stays listed: a redraw keeps them (and their identification);
// emptying the list (a refresh) removes them all.
void ExampleApp::syncCards()
{
    for (auto it = _cards.begin(); it != _cards.end();) {
        if (!*it || !devicePorts.contains((*it)->address)) {
            delete it->data();
            it = _cards.erase(it);
        } else {
            ++it;
        }
    }
    for (const QString &address : std::as_const(devicePorts)) {
        const bool shown = std::any_of(_cards.cbegin(), _cards.cend(),
                                       [&](const QPointer<DeviceCheck> &card) { return card->address == address; });
        if (shown)
            continue;
        QPointer<ExampleApp> self(this);
        auto *card = new DeviceCheck(address, lookupPort(address), [self](bool on) {
            if (self)
                self->changeLoading(on);
        });
        _cardLayout->addWidget(card);
        _cards.append(card);
    }
}

void ExampleApp::recolour()
{
    for (TN *label : std::as_const(_sideLabels))
        label->setColor(Qt::white);
    for (TN *text : std::as_const(_noDeviceTexts))
        text->setColor(ThemeColors::mainText());
    for (const auto &link : std::as_const(_links))
        link.first->setBackground(AppTheme::subTitleButtonColor());
    _refreshButton->setColors(AppTheme::primaryButtonColor(), AppTheme::primaryButtonColor());
    _driverButton->setBackground(AppTheme::primaryButtonColor());
    // The whole window follows the display mode: every part reads it when it is painted.
    for (const QPointer<DeviceCheck> &card : std::as_const(_cards))
        card->refresh();
    if (QWidget *top = window())
        top->update();
    update();
}

bool ExampleApp::searchFinished() const
{
    return _searchStarted && !loading &&
           std::all_of(_cards.cbegin(), _cards.cend(), [](const QPointer<DeviceCheck> &card) { return card->identified(); });
}

bool ExampleApp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _licences && event->type() == QEvent::MouseButtonRelease)
        openLicences();
    return QWidget::eventFilter(watched, event);
}

void ExampleApp::openLicences() { openPage(this, new LicencePage); }
