#include "common/func/safeFileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>
#include <optional>

namespace {

bool isLink(const QString &path) { return QFileInfo(path).isSymLink(); }

FileWriteResult refusedLink(const QString &path)
{
    return {path + QStringLiteral(": a symbolic link stands in the way")};
}

// Opens the target through a temporary file, lets `fill` write it and gives it the target's name.
// QSaveFile resolves a link it finds when it opens, so the target is looked at before and after: a
// link planted later is replaced by the rename, not followed.
FileWriteResult writeThrough(const QString &path, const std::function<std::optional<QString>(QSaveFile &)> &fill)
{
    if (isLink(path))
        return refusedLink(path);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {path + QStringLiteral(": ") + out.errorString()};
    if (isLink(path)) {
        out.cancelWriting();
        return refusedLink(path);
    }
    if (const std::optional<QString> failure = fill(out)) {
        out.cancelWriting();
        return {*failure};
    }
    if (!out.commit())
        return {path + QStringLiteral(": ") + out.errorString()};
    return {};
}

}  // namespace

FileWriteResult writeFileSafely(const QString &path, const QByteArray &content)
{
    return writeThrough(path, [&](QSaveFile &out) -> std::optional<QString> {
        if (out.write(content) != content.size())
            return path + QStringLiteral(": ") + out.errorString();
        return std::nullopt;
    });
}

FileWriteResult copyFileSafely(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {source + QStringLiteral(": ") + in.errorString()};
    return writeThrough(target, [&](QSaveFile &out) -> std::optional<QString> {
        while (!in.atEnd()) {
            const QByteArray piece = in.read(1 << 16);
            if (piece.isEmpty() && in.error() != QFileDevice::NoError)
                return source + QStringLiteral(": ") + in.errorString();
            if (out.write(piece) != piece.size())
                return target + QStringLiteral(": ") + out.errorString();
        }
        return std::nullopt;
    });
}
