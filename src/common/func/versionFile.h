#pragma once

#include <QString>

#include <optional>

// The version files on the maker's web site carry the published version in their first line, after a
// fixed prefix. Whatever the body holds, reading it never throws and never takes garbage for a number:
// a body without a version means that nothing is published.

// The tool's own file: the first line less its first four characters.
std::optional<int> publishedToolVersion(const QString &body);
// A model's file: the first line less its first nine characters and its last one.
std::optional<int> publishedFirmwareVersion(const QString &body);

// A device name (the answer to "ready;") becomes part of a path or an address only when it is made of
// lower-case letters, digits and "-", as every model's name is.
bool isUsableDeviceName(const QString &name);
// The maker's address of one of a model's files: "/product/" + name + rest, the name percent-encoded.
// Call it only with a usable name.
QString productFileUrl(const QString &deviceName, const QString &rest);
