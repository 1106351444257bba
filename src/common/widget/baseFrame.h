#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class IconButton;
class QHBoxLayout;
class QScrollArea;
class TN;

// A page: a title bar over a body that scrolls in both directions, with an optional floating button
// and actions at the right end of the title bar. On a page pushed onto a navigation stack the title
// bar also carries a back button, which leaves the page with no result.
class BaseFrame : public QWidget {
    Q_OBJECT
public:
    BaseFrame(const QString &title, QWidget *body, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    void setBody(QWidget *body);  // replaces (and deletes) the body before
    QWidget *body() const { return _body; }
    void setFloatingActionButton(QWidget *button);  // nullptr removes it
    void setActions(const QList<QWidget *> &actions);
    QScrollArea *scrollArea() const { return _scroll; }

    static constexpr int titleBarHeight = 56;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeFloatingButton();
    void updateBackButton();
    void goBack();

    QWidget *_titleBar;
    IconButton *_back;
    TN *_title;
    QHBoxLayout *_actionRow;
    QList<QPointer<QWidget>> _actions;
    QScrollArea *_scroll;
    QPointer<QWidget> _body;
    QPointer<QWidget> _floating;
};
