#include "common/func/replaceQuestion.h"

#include "i18n/fileTexts.h"

#include <QFileInfo>

namespace {

QString questionFor(const QString &name) { return fillIn(fileTexts().replaceQuestion, {{"name", shownFileValue(name)}}); }

}  // namespace

QCoro::Task<bool> mayReplace(QString path, QString name, ReplaceQuestion ask)
{
    // Anything but a regular file at the name (a folder, a link, a FIFO) is no file to replace: the
    // write refuses it and says why, as it refuses whatever took the name while the question stood.
    const QFileInfo there(path);
    if (!there.isFile() || there.isSymLink())
        co_return true;
    if (!ask)
        co_return false;
    const std::optional<bool> yes = co_await ask(questionFor(name));
    co_return yes == true;
}
