/*
 * Runs the firmware page for one device: it lists the firmware files kept for it, shows whether
 * the published version is newer than the device's, and flashes the chosen file. The constructor
 * starts two independent tasks. currentVerCheck reads the device's version and the published one
 * for the version line. firmwareConfirmation fetches the published version again and downloads
 * that firmware, after which loadFiles fills the list. update flashes the selected file, drives
 * the overlay through the four progress helpers, and then returns to the home screen. All state
 * lives in plain fields that only refresh turns into widgets and texts.
 */
#include "firmUpdate.h"

#include "common/func/backgroundStep.h"
#include "common/func/firmwareDownload.h"
#include "common/func/firmwareFlashing.h"
#include "common/func/serialLink.h"
#include "common/func/statusMessageTime.h"
#include "common/func/timeSource.h"
#include "common/func/versionFile.h"
#include "common/func/webAccess.h"
#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/theme/displayMode.h"
#include "common/widget/baseFrame.h"
#include "common/widget/filledButton.h"
#include "common/widget/navigationRoot.h"
#include "common/widget/navigationStack.h"
#include "common/widget/overlayLoading.h"
#include "common/widget/statusLine.h"
#include "common/widget/textList.h"
#include "common/widget/tn.h"
#include "common/widget/webPage.h"
#include "core/firmwareFolder.h"
#include "device/device_registry.h"
#include "i18n/localeSettings.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Colour of the version line when no update is needed.
constexpr QRgb green = 0xFF4CAF50;
// Colour of the do-not-disconnect warning.
constexpr QRgb amber = 0xFFFFC107;
// The file list is a 300 by 300 square, and the status line may be up to twice that width.
constexpr int listSide = 300;
// Gap in pixels between the warning and the overlay's bottom edge.
constexpr int warningMargin = 32;

QVBoxLayout *columnLayout(QWidget *column, int spacing)
{
    auto *lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(spacing);
    return lines;
}

}  // namespace

// pathSeparator is the platform's separator, taken once and used to build the firmware folder
// path.
FirmUpdate::FirmUpdate(QString address_, QString deviceName_, QWidget *parent)
    : QWidget(parent), address(std::move(address_)), deviceName(std::move(deviceName_)),
      pathSeparator(QDir::separator())
{
    setObjectName(QStringLiteral("firmUpdate"));
    // The body widgets exist before refresh runs; the frame's title is filled in by refresh.
    _frame = new BaseFrame(QString(), buildBody(), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);

    // Created after the frame, so it is stacked above it.
    _overlay = new OverlayLoading(this);
    _warning = new TN(QString(), 16, 600, QColor::fromRgba(amber), _overlay);
    _warning->setObjectName(QStringLiteral("doNotDisconnect"));
    _warning->setAlignment(Qt::AlignCenter);
    // Lets eventFilter re-place the warning whenever the overlay is resized or shown.
    _overlay->installEventFilter(this);
    // Draws the first state before either task has an answer.
    refresh();

    // Both run side by side; neither waits for the other.
    startWithoutWaiting(currentVerCheck());
    startWithoutWaiting(firmwareConfirmation());
}

QWidget *FirmUpdate::buildBody()
{
    auto *body = new QWidget;
    auto *columns = new QHBoxLayout(body);
    columns->setContentsMargins(32, 24, 32, 24);
    columns->setSpacing(48);
    columns->addWidget(buildFileColumn(), 0, Qt::AlignTop);
    columns->addWidget(buildVersionColumn(), 0, Qt::AlignTop);
    columns->addStretch(1);
    return body;
}

QWidget *FirmUpdate::buildFileColumn()
{
    auto *column = new QWidget;
    QVBoxLayout *lines = columnLayout(column, 10);
    _heading = new TN(QString(), 20, 600, ThemeColors::mainText());
    _heading->setObjectName(QStringLiteral("firmwareFilesHeading"));
    _instruction = new TN(QString(), 14, 400, ThemeColors::mainText());
    _instruction->setObjectName(QStringLiteral("firmwareInstruction"));
    _list = new QListWidget;
    _list->setObjectName(QStringLiteral("firmwareFileList"));
    _list->setFixedSize(listSide, listSide);
    _list->setFont(AppFonts::textFont(14, 400));
    _list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The clicked row index is range-checked by selectFile.
    connect(_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { selectFile(_list->row(item)); });
    _status = new StatusLine;
    _status->setMaximumWidth(listSide * 2);

    _updateButton = new FilledButton(QString(), AppTheme::primaryButtonColor(), QSize(140, 40));
    _updateButton->setObjectName(QStringLiteral("updateButton"));
    // Each press starts a separate flash task; update itself refuses to run while a flash is under
    // way.
    connect(_updateButton, &QPushButton::clicked, this, [this] { startWithoutWaiting(update()); });
    _backButton = new FilledButton(QString(), AppTheme::secondaryButtonColor(), QSize(140, 40));
    _backButton->setObjectName(QStringLiteral("backHomeButton"));
    connect(_backButton, &QPushButton::clicked, this, &FirmUpdate::backHome);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(_updateButton);
    buttons->addWidget(_backButton);
    buttons->addStretch(1);

    for (QWidget *w : std::initializer_list<QWidget *>{_heading, _instruction, _list, _status})
        lines->addWidget(w);
    lines->addLayout(buttons);
    return column;
}

QWidget *FirmUpdate::buildVersionColumn()
{
    auto *column = new QWidget;
    QVBoxLayout *lines = columnLayout(column, 12);
    _versionLine = new TN(QString(), 16, 600, QColor::fromRgba(StatusLine::red));
    _versionLine->setObjectName(QStringLiteral("versionLine"));
    _noDriver = new TN(QString(), 14, 400, ThemeColors::mainText());
    _noDriver->setObjectName(QStringLiteral("noDriverText"));
    _guideButton = new FilledButton(QString(), AppTheme::primaryButtonColor(), QSize(260, 40));
    _guideButton->setObjectName(QStringLiteral("driverGuideButton"));
    connect(_guideButton, &QPushButton::clicked, this,
            [this] { openWebPage(this, makerSiteUrl(QStringLiteral("/document/DriverInstall.html"))); });
    lines->addWidget(_versionLine);
    lines->addWidget(_noDriver);
    lines->addWidget(_guideButton);
    return column;
}

const DeviceProfile *FirmUpdate::profile() const { return DeviceRegistry::get(deviceName); }

// Built from the current working folder, the device name and pathSeparator.
QString FirmUpdate::folder() const { return firmwareFolder(getCurrentFolder(), deviceName, pathSeparator); }

QString FirmUpdate::statusText() const { return _status->text(); }

QCoro::Task<> FirmUpdate::currentVerCheck()
{
    QPointer<FirmUpdate> self(this);
    const int answer = co_await paramUpdate(lookupPort(address), QStringLiteral("version;"));
    if (!self)
        co_return;
    // Stored before the web fetch, so the version is kept even when the name is unusable or the
    // site gives nothing.
    deviceVersion = answer;
    // A name that is not a plain device name never becomes part of an address.
    if (isUsableDeviceName(deviceName)) {
        const QString body = co_await fetchWebData(productFileUrl(deviceName, QStringLiteral("/update.dat")));
        if (!self)
            co_return;
        if (const std::optional<int> published = publishedFirmwareVersion(body)) {
            latestVersion = *published;
            // updateNeeded is decided only here; without a published version it keeps its previous
            // value.
            updateNeeded = firmwareUpdateNeeded(deviceVersion, latestVersion);
        } else {
            // Records the failure so that refresh can show the unreadable text.
            latestUnread = true;
        }
    }
    refresh();
}

QCoro::Task<> FirmUpdate::firmwareConfirmation()
{
    QPointer<FirmUpdate> self(this);
    // The overlay covers the page while the published version is fetched and downloaded.
    loading = true;
    refresh();
    std::optional<int> published;
    if (isUsableDeviceName(deviceName)) {
        const QString body = co_await fetchWebData(productFileUrl(deviceName, QStringLiteral("/update.dat")));
        if (!self)
            co_return;
        published = publishedFirmwareVersion(body);
        // Both tasks write this flag. A failed fetch in either one leaves it set, and no later
        // success clears it.
        latestUnread = latestUnread || !published;
    }
    if (published) {
        // Not awaited, so loading stays true here; downloadLatestFirmware clears it on each of its
        // endings while the page exists.
        startWithoutWaiting(downloadLatestFirmware(*published));
        co_return;
    }
    // Reached for an unusable name or when update.dat yields no version: nothing is downloaded and
    // the list stays as it is.
    loading = false;
    refresh();
}

QCoro::Task<> FirmUpdate::downloadLatestFirmware(int version)
{
    QPointer<FirmUpdate> self(this);
    const DeviceProfile *model = profile();
    // An uncatalogued name has nothing to download, so the overlay is simply lifted.
    if (!model) {
        loading = false;
        refresh();
        co_return;
    }
    // A named value: g++ 12 destroys a braced temporary in a co_await twice.
    const FirmwareFile file{deviceName, model->productName, model->firmwareExt, version};
    const bool stored = co_await downloadFirmware(file);
    if (!self)
        co_return;
    if (stored) {
        // A stored file refreshes the list from the folder, and loadFiles lifts the overlay.
        loadFiles();
        co_return;
    }
    // After a failed download the list is left as it was.
    loading = false;
    refresh();
}

void FirmUpdate::loadFiles()
{
    // Adds the folder's entries to fileList through appendOnce, then lifts the overlay.
    appendOnce(fileList, firmwareEntries(folder()));
    loading = false;
    refresh();
}

QCoro::Task<> FirmUpdate::update()
{
    QPointer<FirmUpdate> self(this);
    if (progressVisible)
        co_return;  // one write at a time; the layer already covers the button
    // Example: with an empty list, an index of -1 or 0 fails this test, and only the errFileSelect
    // line is shown.
    if (selectedFileIndex < 0 || selectedFileIndex >= fileList.size()) {
        textUpdate(texts().main2.errFileSelect, statusMessageSeconds);
        co_return;
    }
    const DeviceProfile *model = profile();
    // Without a profile the job uses the "dfu" method. The file is the selected entry, with the
    // current working folder passed alongside.
    const FlashJob job{model ? model->updateMethod : QStringLiteral("dfu"), address, deviceName,
                       fileList.at(selectedFileIndex), getCurrentFolder()};
    // Shows the overlay and warning and starts the elapsed-time timer before the tool starts.
    _startProgress(texts().firm.preparing);

    // The page may close while a tool runs: the tool is left to finish and nothing of the closed
    // page is touched.
    FlashHooks hooks;
    // Switches the layer to the updating text; -1 leaves it without a percentage.
    hooks.writing = [self] {
        if (self)
            self->_setProgress(-1, texts().firm.updating);
    };
    // Passes the tool's percentage on; the text stays as it was, since no message is given.
    hooks.progress = [self](double percentage) {
        if (self)
            self->_setProgress(percentage);
    };
    hooks.avrPortFound = [self](const QString &port) {
        if (self)
            self->avrPort = port;
    };
    const FlashResult result = co_await flashFirmware(job, hooks);
    if (!self)
        co_return;
    // A stopped flash removes the overlay and shows the stop reason for 10 seconds.
    if (result.stop != FlashResult::Stop::None) {
        _stopProgress();
        textUpdate(flashStopText(result.stop), 10);
        co_return;
    }
    const QString outcome = flashOutcomeText(result);
    // A finished flash keeps the overlay up, showing the outcome and the final elapsed time.
    _finishProgress(outcome);
    textUpdate(outcome, 10);
    // The outcome stays readable for 3 seconds before the page leaves.
    co_await linkDelay(3000);
    // The page may have closed or been hidden during the wait; only a page still on screen sends
    // the user home.
    if (self && self->isVisible())
        goHome();
}

void FirmUpdate::textUpdate(const QString &text, int seconds)
{
    // A hidden page shows no status message.
    if (isVisible())
        _status->textUpdate(text, seconds);
}

void FirmUpdate::selectFile(int index)
{
    // An out-of-range row leaves the current selection as it is.
    if (index < 0 || index >= fileList.size())
        return;
    selectedFileIndex = index;
    refresh();
}

void FirmUpdate::_startProgress(const QString &message)
{
    // The stopwatch restarts at 0 for each flash.
    stopwatch.start();
    elapsed = std::chrono::milliseconds(0);
    progressVisible = true;
    // -1 means no percentage: refresh then leaves the layer's progress unset.
    progress = -1;
    progressText = message;
    delete progressTimer;
    progressTimer = new QTimer(this);  // a child: it ends with the page
    connect(progressTimer, &QTimer::timeout, this, &FirmUpdate::tick);
    // The interval is one second passed through scaledMs; each tick advances the elapsed time on
    // the layer.
    progressTimer->start(scaledMs(1000));
    refresh();
}

void FirmUpdate::tick()
{
    // After _finishProgress or _stopProgress the stopwatch is invalid, so elapsed stops changing.
    if (stopwatch.isValid())
        elapsed = std::chrono::milliseconds(stopwatch.elapsed());
    refresh();
}

void FirmUpdate::_setProgress(double percentage, const std::optional<QString> &message)
{
    progress = percentage;
    // Without a message only the percentage changes.
    if (message)
        progressText = *message;
    refresh();
}

void FirmUpdate::_finishProgress(const QString &message)
{
    delete progressTimer;
    // Takes the last reading before the stopwatch is invalidated, so the layer keeps the flash's
    // total time.
    if (stopwatch.isValid())
        elapsed = std::chrono::milliseconds(stopwatch.elapsed());
    stopwatch.invalidate();
    progress = -1;
    progressText = message;
    refresh();
}

void FirmUpdate::_stopProgress()
{
    delete progressTimer;
    stopwatch.invalidate();
    // Unlike _finishProgress, this lifts the overlay and the warning entirely.
    progressVisible = false;
    progress = -1;
    progressText.clear();
    refresh();
}

// The home screen comes back and scans the ports again: the board has restarted, so every card and
// any page opened from one is out of date.
void FirmUpdate::goHome()
{
    // A page outside a navigation stack stays where it is.
    NavigationStack *stack = NavigationStack::of(this);
    if (!stack)
        return;
    // Read before the pop. If the root is not a NavigationRoot, the stack still returns to it, but
    // no port scan starts.
    auto *home = dynamic_cast<NavigationRoot *>(stack->root());
    stack->popToRoot();
    if (home)
        startWithoutWaiting(home->refreshPorts());
}

void FirmUpdate::backHome()
{
    // Removes only this page's own entry in the stack.
    if (NavigationStack *stack = NavigationStack::of(this))
        stack->pop(stack->pageOf(this));
}

void FirmUpdate::refresh()
{
    const Translations &t = texts();
    _frame->setTitle(t.firm.title);
    _heading->setFields(t.firm.files, 20, 600, ThemeColors::mainText());
    _instruction->setFields(t.firm.instruction, 14, 400, ThemeColors::mainText());

    // Redrawn from fileList at every refresh, with selectedFileIndex marked.
    showTextRows(_list, fileList, selectedFileIndex);

    _updateButton->setText(t.firm.update);
    _updateButton->setBackground(AppTheme::primaryButtonColor());
    _backButton->setText(t.backHome);
    _backButton->setBackground(AppTheme::secondaryButtonColor());

    // Where the published version would stand, the page says when the site did not give it: the
    // empty list and the missing line have a reason the user can see.
    const bool versionKnown = latestVersion != 65535;
    _versionLine->setVisible(versionKnown || latestUnread);
    if (!versionKnown)
        _versionLine->setFields(t.firm.latestUnreadable, 16, 600, QColor::fromRgba(StatusLine::red));
    else if (updateNeeded)
        _versionLine->setFields(t.firm.verUpRequired(latestVersion), 16, 600, QColor::fromRgba(StatusLine::red));
    else
        _versionLine->setFields(t.firm.verUpNotRequired, 16, 600, QColor::fromRgba(green));
    _noDriver->setFields(t.firm.noDriver, 14, 400, ThemeColors::mainText());
    _guideButton->setText(t.firm.driverInstallationGuide);
    _guideButton->setBackground(AppTheme::primaryButtonColor());

    OverlayLoading::Fields layer;
    // During a flash the layer shows the percentage and the text only when they are set.
    if (progressVisible) {
        layer.visible = true;
        if (progress >= 0)
            layer.progress = progress;
        layer.elapsed = elapsed;
        if (!progressText.isEmpty())
            layer.message = progressText;
    } else {
        // Outside a flash the layer appears only while the published version is being fetched or
        // downloaded.
        layer.visible = loading;
    }
    _overlay->setFields(layer);
    _warning->setText(t.firm.doNotDisconnect);
    _warning->setVisible(progressVisible);
    // Sized to its text before placeWarning reads its size hint.
    _warning->adjustSize();
    placeWarning();
}

// The warning stands at the bottom centre of the layer, whatever the layer's size.
void FirmUpdate::placeWarning()
{
    // Example: with an 800×600 overlay and a 300×24 warning, x = 250 and y = 600 − 24 − 32 = 544.
    const QSize size = _warning->sizeHint();
    _warning->setGeometry((_overlay->width() - size.width()) / 2, _overlay->height() - size.height() - warningMargin,
                          size.width(), size.height());
    // Kept above the overlay's other children.
    _warning->raise();
}

bool FirmUpdate::eventFilter(QObject *watched, QEvent *event)
{
    // The warning is re-placed on the overlay's resize or show, and the event still goes on to the
    // overlay.
    if (watched == _overlay && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeWarning();
    return QWidget::eventFilter(watched, event);
}
