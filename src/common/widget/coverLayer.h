#pragma once

#include <QPointer>
#include <QWidget>

// A layer exactly as large as its host that keeps every tap, click, wheel turn and key from
// reaching anything under it; Tab moves only among its own controls. The busy overlay and the
// dialogs stand on it.
class CoverLayer : public QWidget {
    Q_OBJECT
public:
    explicit CoverLayer(QWidget *host);

    // Moves the layer onto another host.
    void setHost(QWidget *host);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void coverHost();

    QPointer<QWidget> _focusBefore;  // given back when the layer goes
};
