#pragma once

#include "common/func/safeFileWrite.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

// Keeps one file at the latest content asked for. Writes run one after another, off the
// user-interface thread; contents asked for while a write runs collapse into the latest, which is
// written next. The writes go on after the asker is gone, so the last change is never lost; the
// report goes to a callback that the asker guards itself. The file's folder is made when missing.
class LatestFileWriter {
public:
    using Report = std::function<void(const FileWriteResult &result)>;
    explicit LatestFileWriter(QString path);

    // `report` hears how the write that carried this content ended (a content replaced before its
    // turn is reported with the write of the one that replaced it).
    void write(QByteArray content, Report report);
    bool busy() const;
    const QString &path() const;

private:
    struct State;
    static QCoro::Task<> writeAll(std::shared_ptr<State> state);
    std::shared_ptr<State> _state;
};
