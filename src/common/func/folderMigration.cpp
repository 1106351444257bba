#include "common/func/folderMigration.h"

#include "common/func/console.h"
#include "common/func/waker.h"
#include "common/func/webAccess.h"

#include <QCoroSignal>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

const QStringList oldFolderNames = {QStringLiteral("macro"), QStringLiteral("firmware"),
                                    QStringLiteral("preset")};

// One turn of the event loop, so the migration never holds up the window or the home screen.
QCoro::Task<> yieldToEventLoop()
{
    Waker waker;
    QTimer::singleShot(0, &waker, &Waker::wake);
    co_await qCoro(&waker, &Waker::woke);
}

// Copies through a temporary file that takes the target's name only when complete, so a failed
// copy never leaves half a file and a file already there is replaced whole.
std::optional<QString> copyFile(const QString &source, const QString &target)
{
    // The temporary file would take the place of the link's target, wherever that lies.
    if (QFileInfo(target).isSymLink())
        return target + QStringLiteral(": a symbolic link stands in the way");
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return source + QStringLiteral(": ") + in.errorString();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return target + QStringLiteral(": ") + out.errorString();
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return source + QStringLiteral(": ") + in.errorString();
        if (out.write(chunk) != chunk.size())
            return target + QStringLiteral(": ") + out.errorString();
    }
    if (!out.commit())
        return target + QStringLiteral(": ") + out.errorString();
    return std::nullopt;
}

std::optional<QString> makeFolder(const QString &path)
{
    if (QDir().mkpath(path))
        return std::nullopt;
    return QStringLiteral("cannot create the folder ") + path;
}

// What the old folder holds. Symbolic links are neither followed nor copied: a link could lead
// out of the folder, and what lies behind it is not ours to move or delete.
struct FolderListing {
    QStringList files;
    QStringList folders;
};

FolderListing listFolder(const QString &root)
{
    FolderListing listing;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isSymLink())
            continue;
        if (entry.isDir())
            listing.folders.append(entry.filePath());
        else if (entry.isFile())
            listing.files.append(entry.filePath());
    }
    return listing;
}

// Deletes the copied files, then the folders left empty, deepest first. Anything the listing did
// not copy (a link, a file that arrived meanwhile) keeps its folder alive, and that is an error.
std::optional<QString> removeMoved(const QString &root, const FolderListing &listing)
{
    for (const QString &file : listing.files) {
        QFile f(file);
        if (!f.remove())
            return file + QStringLiteral(": ") + f.errorString();
    }
    QStringList folders = listing.folders;
    std::sort(folders.begin(), folders.end(),
              [](const QString &a, const QString &b) { return a.count(u'/') > b.count(u'/'); });
    folders.append(root);
    for (const QString &folder : folders) {
        if (!QDir().rmdir(folder))
            return QStringLiteral("cannot delete the folder ") + folder;
    }
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> moveFolder(QString from, QString to)
{
    if (auto failure = makeFolder(to))
        co_return failure;
    const FolderListing listing = listFolder(from);
    const QDir fromDir(from);
    for (const QString &file : listing.files) {
        const QString target = to + u'/' + fromDir.relativeFilePath(file);
        if (auto failure = makeFolder(QFileInfo(target).path()))
            co_return failure;
        if (auto failure = copyFile(file, target))
            co_return failure;
        co_await yieldToEventLoop();
    }
    co_return removeMoved(from, listing);
}

}  // namespace

QCoro::Task<> moveOldFoldersIn(QString workingFolder)
{
    const QDir base(workingFolder);
    // A failure here shows up below, as the failure of each folder to be moved.
    QDir().mkpath(base.filePath(QStringLiteral("user")));
    for (const QString &name : oldFolderNames) {
        const QFileInfo old(base.filePath(name));
        if (!old.isDir() || old.isSymLink())
            continue;
        consoleLine(QStringLiteral("フォルダを移動します:") + name);
        const auto failure =
            co_await moveFolder(old.filePath(), base.filePath(QStringLiteral("user/") + name));
        if (failure)
            consoleLine(QStringLiteral("移動エラー:") + name + QStringLiteral(" - ") + *failure);
    }
}

QCoro::Task<> moveOldFolders()
{
    co_await yieldToEventLoop();
    co_await moveOldFoldersIn(QDir::fromNativeSeparators(getCurrentFolder()));
}
