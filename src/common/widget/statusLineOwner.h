#pragma once

class QString;
class QWidget;

// A page or panel with a status line of its own, on which its parts say what they could not do. A
// part finds the nearest one among the widgets that hold it, so it never names the page it is on.
class StatusLineOwner {
public:
    virtual void showStatus(const QString &message, int seconds) = 0;

protected:
    ~StatusLineOwner() = default;
};

// `part` itself or the nearest widget holding it that owns a status line; nothing when none does.
StatusLineOwner *statusLineOwnerOf(QWidget *part);
