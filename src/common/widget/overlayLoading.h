#pragma once

#include "common/widget/coverLayer.h"

#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

class ProgressRing;
class TN;

// The busy layer over a page while a device operation runs: black at 60 %, taking every input,
// with the indicator, the message and the elapsed time in a centred column. Five taps on the
// message export the application log.
class OverlayLoading : public CoverLayer {
    Q_OBJECT
public:
    struct Fields {
        bool visible = false;                              // the screen's `loading` flag
        std::optional<double> progress;                    // 0..100; nothing or negative: none
        std::optional<std::chrono::milliseconds> elapsed;  // shown as mm:ss
        std::optional<QString> message;                    // nothing: "Processing..."
    };

    // What the layer covers.
    enum class Cover {
        Page,           // the whole page that holds the owner on the navigation stack
        BelowTitleBar,  // the body of the page frame around the owner, so its back button still works
    };

    // Covers as asked (off the navigation stack: the owner's window; without a page frame around
    // it: the owner itself) and follows the covered widget's size; it goes when the owner goes.
    explicit OverlayLoading(QWidget *owner, Cover cover = Cover::Page);

    void setFields(const Fields &fields);
    const Fields &fields() const { return _fields; }
    int tapCount() const { return _tapCount; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static QString _formatElapsed(std::chrono::milliseconds elapsed);
    void buildParts();
    QWidget *coveredPage() const;
    void tapMessage();
    QCoro::Task<> _exportLog();

    QWidget *_owner;
    Cover _cover;
    Fields _fields;
    int _tapCount = 0;
    ProgressRing *_ring = nullptr;
    TN *_message = nullptr;
    TN *_elapsed = nullptr;
};
