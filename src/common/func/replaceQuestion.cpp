#include "common/func/replaceQuestion.h"

#include "i18n/fileTexts.h"

#include <QFileInfo>

namespace {

QString questionFor(const QString &name) { return fillIn(fileTexts().replaceQuestion, {{"name", shownFileValue(name)}}); }

}  // namespace

QCoro::Task<bool> mayReplace(QString path, QString name, ReplaceQuestion ask)
{
    // A folder or a link at the name is no file to replace: the write says why it cannot be made.
    const QFileInfo there(path);
    if (!there.isFile() || there.isSymLink())
        co_return true;
    if (!ask)
        co_return false;
    const std::optional<bool> yes = co_await ask(questionFor(name));
    co_return yes == true;
}
