#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A new, empty folder as the working folder for the life of the object (the program keeps its
// "user" files there); the folder before is the working folder again afterwards.
class TemporaryWorkingFolder {
public:
    TemporaryWorkingFolder() : _previous(QDir::currentPath())
    {
        if (_folder.isValid())
            QDir::setCurrent(_folder.path());
    }
    ~TemporaryWorkingFolder() { QDir::setCurrent(_previous); }
    TemporaryWorkingFolder(const TemporaryWorkingFolder &) = delete;
    TemporaryWorkingFolder &operator=(const TemporaryWorkingFolder &) = delete;

    bool isValid() const { return _folder.isValid() && QDir::currentPath() == QDir(_folder.path()).canonicalPath(); }
    QString path() const { return _folder.path(); }

private:
    QString _previous;
    QTemporaryDir _folder;
};
