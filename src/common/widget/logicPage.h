#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class BaseFrame;
class OverlayLoading;
class PageLogic;
class StatusLine;
class TN;

// A page drawn over its widget-free logic: a titled frame around the body the page builds, a
// status line that shows the logic's messages, and the busy layer, which covers the body only: the
// back button stays usable while the device keeps the page waiting. The page draws itself again
// whenever its logic changed, after the change's step has returned (so a slider whose send just
// ended is idle again and follows the value the map holds), and whenever it is shown.
class LogicPage : public QWidget {
    Q_OBJECT
public:
    QString statusText() const;

    // Re-syncs every widget from the logic's fields and the map it shows.
    virtual void refresh() = 0;

protected:
    LogicPage(PageLogic *logic, QWidget *parent = nullptr);

    PageLogic *logic() const { return _logic; }
    // Once, from the page's constructor.
    void setUp(const QString &title, QWidget *body);
    BaseFrame *frame() const { return _frame; }
    StatusLine *statusLine() const { return _status; }
    void showBusy(bool on);
    // Closes the page (pops it from its navigation stack).
    void close();

    void showEvent(QShowEvent *event) override;

    // Shared looks of the editor pages, recoloured for the display mode each time the page shows.
    TN *heading(const QString &objectName, qreal size = 18);
    TN *note(const QString &objectName);

private:
    PageLogic *_logic;
    QList<TN *> _headings;
    QList<TN *> _notes;
    BaseFrame *_frame = nullptr;
    StatusLine *_status;
    QPointer<OverlayLoading> _overlay;  // goes with the body
};
