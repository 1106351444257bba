#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class BaseFrame;
class QLabel;
class QPushButton;
class TN;

// One open-source package inside the program, with its licence texts in the order shown.
struct LicencePackage {
    QString name;
    QStringList texts;
};

// The packages listed in the program's resources (":/licences/index.txt").
QList<LicencePackage> shippedLicences();

// The licences page: the program's name, version and logo over the list of open-source packages;
// choosing one opens its licence texts as a page of its own. Its fixed wording follows the current
// language and its colours the display mode, each time it is shown.
class LicencePage : public QWidget {
    Q_OBJECT
public:
    explicit LicencePage(QWidget *parent = nullptr);

    void refresh();
    void openPackage(int index);  // as a tap on the package's entry

    // The page's own wording: its title, the line over the packages and the count of licence texts.
    static QString titleText();
    static QString noticeText();
    static QString countText(int count);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildBody();

    QList<LicencePackage> _packages;
    BaseFrame *_frame;
    QList<TN *> _headTexts;  // name and version
    TN *_notice;
    QList<QPushButton *> _entries;
};
