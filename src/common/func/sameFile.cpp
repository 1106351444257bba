/*
 * Compares two paths with std::filesystem::equivalent on their file-name encodings.
 */
#include "common/func/sameFile.h"

#include <QFile>

#include <filesystem>
#include <system_error>

bool sameFile(const QString &a, const QString &b)
{
    // The non-throwing overload: any failure gives false.
    std::error_code error;
    return std::filesystem::equivalent(QFile::encodeName(a).toStdString(), QFile::encodeName(b).toStdString(), error);
}
