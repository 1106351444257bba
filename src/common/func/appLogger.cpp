/*
 * Keeps a process-wide list of timestamped log lines, capped at maxEntries by dropping the oldest,
 * and echoes each message without its timestamp to the console. exportToFile hands the current
 * lines to exportLogToFile, which writes them as one UTF-8 file named after the given moment and
 * reports either its path or the error.
 */
#include "common/func/appLogger.h"

#include "common/func/console.h"
#include "common/func/safeFileWrite.h"

#include <QDir>
#include <QTime>

QStringList AppLogger::_logs;

void AppLogger::log(const QString &message)
{
    _logs.append(QLatin1Char('[') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))
                 + QStringLiteral("] ") + message);
    while (_logs.size() > maxEntries)
        _logs.removeFirst();
    consoleLine(message);
}

const QStringList &AppLogger::logs() { return _logs; }

void AppLogger::clear() { _logs.clear(); }

QCoro::Task<LogExportResult> AppLogger::exportToFile()
{
    // The entries present now are exported, whatever is logged while the file is written.
    co_return co_await exportLogToFile(_logs);
}

QString logExportFileName(const QDateTime &when)
{
    return QStringLiteral("debug_log_") + when.toString(QStringLiteral("yyyyMMdd_HHmmss"))
           + QStringLiteral(".txt");
}

QCoro::Task<LogExportResult> exportLogToFile(QStringList lines, QDateTime when)
{
    const QString path = QDir::current().filePath(logExportFileName(when));
    // The lines are joined by "\n" with no newline after the last one.
    const FileWriteResult written = writeFileSafely(path, lines.join(QLatin1Char('\n')).toUtf8());
    if (!written.ok())
        co_return LogExportResult{QString(), QStringLiteral("Failed to export log: ") + written.error};
    co_return LogExportResult{path, QString()};
}
