#pragma once

#include "common/widget/logicPage.h"
#include "core/pointerEditLogic.h"

class DropdownItem;
class FilledButton;
class QPushButton;
class TextEditingField;
class TN;

// The record modification page, behind the logo's door on the home screen: it sends one raw
// command made of two typed texts to a port the user chooses, and exports the application log.
// It warns that it can damage the device's data, and reads nothing from the device.
class PointerEdit : public LogicPage {
    Q_OBJECT
public:
    explicit PointerEdit(QWidget *parent = nullptr);

    PointerEditLogic &state() const { return *_logic; }
    void refresh() override;
    QCoro::Task<> exportLog();

private:
    QWidget *buildBody();

    PointerEditLogic *_logic;
    TN *_warning;
    TN *_channel;
    DropdownItem *_port = nullptr;
    TN *_noDevice;
    TN *_data;
    TN *_recordALabel;
    TextEditingField *_recordA;
    TN *_recordBLabel;
    TextEditingField *_recordB;
    FilledButton *_modify;
    QPushButton *_export;
};
