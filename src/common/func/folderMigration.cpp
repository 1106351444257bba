#include "common/func/folderMigration.h"

#include "common/func/console.h"
#include "common/func/safeFileWrite.h"
#include "common/func/sameFile.h"
#include "common/func/waker.h"
#include "common/func/webAccess.h"
#include "common/func/workerThread.h"

#include <QCoroSignal>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

namespace fs = std::filesystem;

const QStringList oldFolderNames = {QStringLiteral("macro"), QStringLiteral("firmware"),
                                    QStringLiteral("preset")};

// One turn of the event loop, so the migration never holds up the window or the home screen.
QCoro::Task<> yieldToEventLoop()
{
    Waker waker;
    QTimer::singleShot(0, &waker, &Waker::wake);
    co_await qCoro(&waker, &Waker::woke);
}

fs::path fsPath(const QString &path) { return fs::path(QFile::encodeName(path).toStdString()); }

// Whether `path` (which need not exist yet) is `folder` or lies inside it, judged by the real folders
// (device and inode) along its way, so links and second mounts cannot hide it.
bool liesWithin(const QString &path, const QString &folder)
{
    std::error_code error;
    const fs::path target = fsPath(folder);
    for (fs::path p = fs::weakly_canonical(fsPath(path), error); !error; p = p.parent_path()) {
        std::error_code unequal;
        if (fs::equivalent(p, target, unequal))
            return true;
        if (p == p.parent_path())
            break;
    }
    return false;
}

// A destination that is the old folder, lies inside it or holds it would have the copy land on the
// files about to be deleted.
std::optional<QString> overlap(const QString &from, const QString &to)
{
    if (sameFile(from, to))
        return QStringLiteral("the destination ") + to + QStringLiteral(" is the folder itself");
    if (liesWithin(to, from))
        return QStringLiteral("the destination ") + to + QStringLiteral(" lies inside the folder");
    if (liesWithin(from, to))
        return QStringLiteral("the folder lies inside the destination ") + to;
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

// One file to move: where it goes, and whether it must be copied there.
struct FileMove {
    QString source;
    QString target;
    bool copy = true;
};

// Plans every file before anything is written, so a folder whose move would go wrong is left whole.
// A target that lands back inside the old folder stops the move; a target file that is the same
// file, or is newer than the old one (the user changed it since), is kept as it is. Anything else
// at the target's name (a folder) is no copy of the file: its copy is tried, fails and keeps the
// old folder, whose file would otherwise be deleted with nothing to stand for it.
std::optional<QString> plan(const QString &from, const QString &to, const FolderListing &listing,
                            QList<FileMove> &moves)
{
    const QDir fromDir(from);
    for (const QString &file : listing.files) {
        const QString target = to + u'/' + fromDir.relativeFilePath(file);
        if (liesWithin(QFileInfo(target).path(), from))
            return target + QStringLiteral(": leads back into the folder");
        const QFileInfo existing(target);
        const bool keep = existing.isFile() && !existing.isSymLink()
                          && (sameFile(file, target) || existing.lastModified() > QFileInfo(file).lastModified());
        moves.append(FileMove{file, target, !keep});
    }
    return std::nullopt;
}

// Deletes the moved files, then the folders left empty, deepest first. Anything the listing did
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

// The whole move of one folder; runs on a worker thread, so it touches nothing but the files.
std::optional<QString> moveFolder(const QString &from, const QString &to)
{
    if (auto failure = overlap(from, to))
        return failure;
    if (auto failure = makeFolder(to))
        return failure;
    const FolderListing listing = listFolder(from);
    QList<FileMove> moves;
    if (auto failure = plan(from, to, listing, moves))
        return failure;
    for (const FileMove &move : std::as_const(moves)) {
        if (!move.copy)
            continue;
        if (auto failure = makeFolder(QFileInfo(move.target).path()))
            return failure;
        // Checked again just before the copy: the folder may have changed since it was planned.
        if (liesWithin(QFileInfo(move.target).path(), from))
            return move.target + QStringLiteral(": leads back into the folder");
        const FileWriteResult copied = copyFileSafely(move.source, move.target);
        if (!copied.ok())
            return copied.error;
    }
    return removeMoved(from, listing);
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
        const QString from = old.filePath();
        const QString to = base.filePath(QStringLiteral("user/") + name);
        // Named: g++ 12 mishandles temporaries with destructors inside a co_await expression.
        const std::function<std::optional<QString>()> move = [from, to] {
            try {
                return moveFolder(from, to);
            } catch (const std::exception &e) {
                return std::optional<QString>(QString::fromLocal8Bit(e.what()));
            }
        };
        const std::optional<QString> failure = co_await runOnWorker(move);
        if (failure)
            consoleLine(QStringLiteral("移動エラー:") + name + QStringLiteral(" - ") + *failure);
    }
}

QCoro::Task<> moveOldFolders()
{
    co_await yieldToEventLoop();
    co_await moveOldFoldersIn(QDir::fromNativeSeparators(getCurrentFolder()));
}
