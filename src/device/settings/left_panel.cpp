/*
 * Builds the settings page's left column: the device picture, the preset file list with Save, Save
 * As and Delete, and the device menu buttons, whose presses hand SettingsLogic tasks or dialog
 * openers the page's details. Buttons are made with empty captions; refresh() fills in captions,
 * widths and colours from the current texts and theme, then showFiles() mirrors the state's file
 * list and selected index into the list widget. The stick and macro buttons exist only for models
 * whose profile has a stick format or macro slots; elsewhere they stay null and refresh() skips
 * them.
 */
#include "device/settings/left_panel.h"

#include "common/func/backgroundStep.h"
#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/widget/filledButton.h"
#include "common/widget/laidOut.h"
#include "common/widget/styleSheet.h"
#include "common/widget/tn.h"
#include "device/settings/core/settings_logic.h"
#include "device/settings/core/model_description.h"
#include "device/device_profile.h"
#include "device/screenPages.h"
#include "device/settings/setting_screen.h"
#include "i18n/localeSettings.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr QSize listSize(250, 150);
constexpr int rowHeight = 30;
constexpr int buttonHeight = 36;
constexpr int buttonWidth = 120;
constexpr int smallButtonWidth = 80;

}  // namespace

LeftPanel::LeftPanel(SettingScreen &page)
    : _page(page), _presetHeading(new TN(QString(), 16, 500, ThemeColors::mainText())),
      _presetNote(new TN(QString(), 11, 400, ThemeColors::secondaryText())), _files(new QListWidget),
      _menuHeading(new TN(QString(), 16, 500, ThemeColors::mainText()))
{
    setObjectName(QStringLiteral("leftPanel"));
    // Captured by reference in the press handlers below, so they call the SettingsLogic the page
    // held when the panel was built.
    SettingsLogic &logic = page.logic();
    // Close together: the tallest picture box (270 high) still leaves the whole panel in view.
    auto *column = laidOut<QVBoxLayout>(this, 4);
    QWidget *picture = deviceView(page.deviceName, page.direction, this);
    // Only a model description with a picture box fixes the picture's size; otherwise the view
    // keeps its own.
    if (const std::optional<QSize> box = page.description().page.pictureBox)
        picture->setFixedSize(*box);
    column->addWidget(picture);
    column->addWidget(_presetHeading);
    column->addWidget(_presetNote);

    _files->setObjectName(QStringLiteral("presetList"));
    _files->setFixedSize(listSize);
    _files->setFont(AppFonts::textFont(14, 400));
    _files->setSelectionMode(QAbstractItemView::SingleSelection);
    _files->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click only passes the row to the logic as the selected file; the highlight shown is
    // whatever showFiles() next sets from the state's index.
    connect(_files, &QListWidget::itemClicked, this,
            [this, &logic](QListWidgetItem *item) { logic.selectFile(_files->row(item)); });
    // The row is selected before readPresetFile() is started, since the read takes no file
    // argument.
    connect(_files, &QListWidget::itemDoubleClicked, this, [this, &logic](QListWidgetItem *item) {
        logic.selectFile(_files->row(item));
        startWithoutWaiting(logic.readPresetFile());
    });
    column->addWidget(_files);

    auto *presetButtons = new QHBoxLayout;
    presetButtons->setSpacing(5);
    // These buttons get their captions and final widths in refresh().
    _save = button("saveButton", [&logic] { startWithoutWaiting(logic.savePresetFile()); });
    _saveAs = button("saveAsButton", [&logic] { startWithoutWaiting(logic.saveAsPresetFile()); });
    _delete = button("deleteButton", [&logic] { startWithoutWaiting(logic.deletePresetFile()); });
    for (FilledButton *b : {_save, _saveAs, _delete})
        presetButtons->addWidget(b);
    presetButtons->addStretch(1);
    column->addLayout(presetButtons);

    column->addSpacing(6);
    column->addWidget(_menuHeading);
    auto *firstRow = new QHBoxLayout;
    firstRow->setSpacing(5);
    _firmware = button("firmwareUpdateButton", [&page] { openFirmUpdate(page.widget(), page.address, page.deviceName); });
    firstRow->addWidget(_firmware);
    // The stick adjustment button exists only when the profile has a stick format; otherwise
    // _stick stays null.
    if (page.profile().stkFormat) {
        _stick = button("stickAdjustmentButton", [&page] {
            openStickAdjust(page.widget(), page.address, page.deviceName, pageParamsOf(page.logic()));
        });
        firstRow->addWidget(_stick);
    }
    firstRow->addStretch(1);
    column->addLayout(firstRow);
    auto *secondRow = new QHBoxLayout;
    secondRow->setSpacing(5);
    // Only a model with macro registers has the macro editor.
    if (!page.profile().macroSlots.isEmpty()) {
        _macro = button("macroEditorButton", [&page] {
            // A macro's key codes follow the layout the device holds, as a key write's do: asked of
            // the screen when the macro is written (none once the screen is gone).
            const QPointer<SettingsLogic> logic(&page.logic());
            openMacroEditor(page.widget(), page.address, page.deviceName, page.state().keyList,
                            pageParamsOf(page.logic()), [logic] { return logic ? logic->deviceKeyNames() : DeviceKeyNames{}; });
        });
        secondRow->addWidget(_macro);
    }
    _clear = button("allKeyClearButton", [&logic] { startWithoutWaiting(logic.allKeyClear()); });
    secondRow->addWidget(_clear);
    secondRow->addStretch(1);
    column->addLayout(secondRow);
    column->addStretch(1);
}

FilledButton *LeftPanel::button(const char *objectName, const std::function<void()> &press)
{
    // Made at the full button width; refresh() later narrows or widens it to fit its caption.
    auto *b = new FilledButton(QString(), AppTheme::primaryButtonColor(), QSize(buttonWidth, buttonHeight), this);
    b->setObjectName(QString::fromLatin1(objectName));
    connect(b, &QPushButton::clicked, this, press);
    return b;
}

void LeftPanel::refresh()
{
    const auto &t = texts();
    _presetHeading->setFields(t.main2.presetFiles, 16, 500, ThemeColors::mainText());
    _presetNote->setFields(t.main2.presetFilesExp, 11, 400, ThemeColors::secondaryText());
    _menuHeading->setFields(t.main2.deviceMenu, 16, 500, ThemeColors::mainText());
    const struct {
        FilledButton *button;
        QString text;
        int minimumWidth;
    } captions[] = {
        {_save, t.save, smallButtonWidth},
        {_saveAs, t.saveAs, smallButtonWidth},
        {_delete, t.delete_, smallButtonWidth},
        {_firmware, t.main2.firmwareUpdate, buttonWidth},
        {_stick, t.main2.stickAdjustment, buttonWidth},
        {_macro, t.main2.macroEditor, buttonWidth},
        {_clear, t.main2.allKeyClear, buttonWidth},
    };
    // Buttons this model lacks are null and skipped.
    for (const auto &c : captions) {
        if (!c.button)
            continue;
        c.button->setText(c.text);
        // The width is the caption's advance plus 24, never below the minimum: a 70-pixel caption
        // gives max(80, 94) = 94 on Save and max(120, 94) = 120 on Firmware Update.
        c.button->setFixedWidth(std::max(c.minimumWidth, c.button->fontMetrics().horizontalAdvance(c.text) + 24));
        c.button->setBackground(AppTheme::primaryButtonColor());
    }
    showFiles();
}

// The rows are made again only when the list changed; the highlight follows the selected index.
void LeftPanel::showFiles()
{
    const SettingsState &st = _page.state();
    // Comparing with the copy of the last shown list avoids clearing and rebuilding the rows on
    // every refresh.
    if (st.fileList != _shownFiles) {
        _shownFiles = st.fileList;
        _files->clear();
        for (const QString &name : st.fileList) {
            auto *item = new QListWidgetItem(name, _files);
            item->setSizeHint(QSize(0, rowHeight));
        }
    }
    // The style sheet is applied on every call, so the border, text and highlight follow the
    // current theme.
    applyStyleSheet(_files, QStringLiteral("QListWidget { border: 1px solid %1; background: transparent; color: %2; }"
                                           "QListWidget::item:selected { background: %3; color: white; }")
                                .arg(AppTheme::dividerColor().name(), ThemeColors::mainText().name(QColor::HexArgb),
                                     AppTheme::primaryButtonColor().name()));
    // The list's signals stay blocked while the selection is set from the state, so this change
    // made in code emits nothing.
    QSignalBlocker quiet(_files);
    const int selected = st.selectedFileIndex;
    // An index of -1, or one past the rows (such as 5 with three files), clears both the selection
    // and the current row.
    if (selected >= 0 && selected < _files->count()) {
        _files->setCurrentRow(selected);
    } else {
        _files->clearSelection();
        _files->setCurrentRow(-1);
    }
}
