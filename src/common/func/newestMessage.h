#pragma once

#include "common/func/statusMessageTime.h"

#include <QObject>

#include <functional>
#include <memory>

// The status line's one rule, for the widget's line and the settings screens' alike: a message keeps
// the line for its own full time from its own start (statusMessageSeconds unless it asks for
// another), and a message shown meanwhile takes its place and its time, so an earlier message's
// clearing never takes a later one away.
class NewestMessage {
public:
    // A message has just been shown: `clear` runs once its time is over, unless another message has
    // been shown since; never once `context` is gone.
    void shown(QObject *context, std::function<void()> clear, int seconds = statusMessageSeconds);

private:
    std::shared_ptr<quint64> _newest = std::make_shared<quint64>(0);
};
