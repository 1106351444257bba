#pragma once

#include <QList>
#include <QWidget>

class FilledButton;
class QListWidget;
class SettingScreen;
class TN;

// The left panel of every model's settings page: the device picture, the preset files with their
// buttons and the device menu.
class LeftPanel : public QWidget {
    Q_OBJECT
public:
    explicit LeftPanel(SettingScreen &page);

    void refresh();

private:
    FilledButton *button(const char *objectName, const std::function<void()> &press);
    void showFiles();

    SettingScreen &_page;
    TN *_presetHeading;
    TN *_presetNote;
    QListWidget *_files;
    QStringList _shownFiles;
    FilledButton *_save;
    FilledButton *_saveAs;
    FilledButton *_delete;
    TN *_menuHeading;
    FilledButton *_firmware;
    FilledButton *_stick = nullptr;
    FilledButton *_macro = nullptr;
    FilledButton *_clear;
};
