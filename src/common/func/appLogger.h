#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Outcome of a log export: the written file's path, or the message "Failed to export log: " + cause.
struct LogExportResult {
    QString path;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The in-memory diagnostic log: the last 500 entries, each "[HH:MM:SS] message".
class AppLogger {
public:
    static constexpr int maxEntries = 500;

    static void log(const QString &message);
    static const QStringList &logs();
    static void clear();  // a new run starts empty; tests use this to begin afresh
    static QCoro::Task<LogExportResult> exportToFile();

private:
    static QStringList _logs;
};

// "debug_log_YYYYMMDD_HHMMSS.txt" for the given moment.
QString logExportFileName(const QDateTime &when);

// Writes the lines, joined by "\n", to the export file in the working folder, replacing a file of
// that name (but never writing through a link of that name).
QCoro::Task<LogExportResult> exportLogToFile(QStringList lines,
                                             QDateTime when = QDateTime::currentDateTime());
