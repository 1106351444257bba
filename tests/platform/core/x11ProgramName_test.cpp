/*
 * Checks how x11ProgramName picks a window's program name from three X11 properties: the owner's
 * process id, the class with its NUL-separated instance and class, and the machine name. When the
 * id names a live process on this machine, the result is that process's name, as ownProcessName
 * gives it for this test process. Otherwise the name is the instance part of the class, and
 * malformed input yields an empty name. isThisMachine, which does the machine comparison, has its
 * own table.
 */
#include "platform/core/x11ProgramName.h"

#include "core/channelChangeThrottle.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace {

// Type atoms for CARDINAL, STRING and INTEGER, with the numbers the X protocol gives them.
constexpr quint32 cardinal = 6, string = 31, integer = 19;

// A process-id property holding the id's four bytes in host order, in 32-bit format, and not
// marked as cut short.
X11Property pid(quint32 id, quint32 type = cardinal, int format = 32)
{
    return {type, format, QByteArray(reinterpret_cast<const char *>(&id), sizeof id), false};
}
// A STRING property of 8-bit items; cutShort marks a value longer than the part that was read.
X11Property text(const QByteArray &value, bool cutShort = false) { return {string, 8, value, cutShort}; }
// A default-constructed property stands for one the window does not have.
const X11Property none;

quint32 own() { return quint32(QCoreApplication::applicationPid()); }
QByteArray here() { return QSysInfo::machineHostName().toLocal8Bit(); }

// Every rule a window's three properties meet, as a program (or a hostile one) may have set them.
TEST(X11ProgramName, IsTheOwnersProcessHereOrElseTheClassInstance)
{
    // QByteArrayLiteral keeps the embedded NULs, whereas a plain literal turned into a QByteArray
    // stops at the first one.
    const X11Property xclock = text(QByteArrayLiteral("xclock\0XClock\0"));
    const struct {
        const char *what;
        // The properties in the order process id, class, machine.
        X11WindowProperties window;
        // An empty name where neither the process nor the class is accepted.
        QString name;
    } cases[] = {
        {"its process", {pid(own()), xclock, text(here())}, ownProcessName()},
        {"its process, no machine said", {pid(own()), none, none}, ownProcessName()},
        {"the first of two ids", {{cardinal, 32, pid(own()).value, true}, xclock, none}, ownProcessName()},
        {"its process, the machine with a NUL at its end", {pid(own()), xclock, text(here() + '\0')}, ownProcessName()},
        {"a process of another machine", {pid(own()), xclock, text("elsewhere.example.org")}, QStringLiteral("xclock")},
        {"another machine, no class", {pid(own()), none, text("elsewhere")}, QString()},
        {"an empty machine", {pid(own()), xclock, text("")}, QStringLiteral("xclock")},
        {"a machine name longer than was read", {pid(own()), xclock, text(QByteArray(256, 'm'), true)}, QStringLiteral("xclock")},
        {"a dead process", {pid(0x7ffffff0), xclock, text(here())}, QStringLiteral("xclock")},
        {"process 0", {pid(0), xclock, none}, QStringLiteral("xclock")},
        {"a negative process id", {pid(0xffffffffu), xclock, none}, QStringLiteral("xclock")},
        {"an id past the largest", {pid(0x80000000u), xclock, none}, QStringLiteral("xclock")},
        {"an id of another type", {pid(own(), integer), xclock, none}, QStringLiteral("xclock")},
        {"an id as text", {text(QByteArray::number(own())), xclock, none}, QStringLiteral("xclock")},
        {"an id of 16 bits", {{cardinal, 16, QByteArray(2, '\1'), false}, xclock, none}, QStringLiteral("xclock")},
        {"an id cut to two bytes", {{cardinal, 32, QByteArray(2, '\1'), false}, xclock, none}, QStringLiteral("xclock")},
        {"no process, the class", {none, xclock, none}, QStringLiteral("xclock")},
        {"Latin-1, quotes and backslashes", {none, text("x\"c\\lo\xe9" "ck\0X\0"), none}, QStringLiteral("x\"c\\lo\u00e9ck")},
        {"blanks around", {none, text(QByteArrayLiteral("  spaced name \0Class\0")), none}, QStringLiteral("spaced name")},
        {"only an instance, no NUL", {none, text("lonely"), none}, QStringLiteral("lonely")},
        {"neither", {none, none, none}, QString()},
        {"an empty class", {none, text(QByteArray()), none}, QString()},
        {"an empty instance", {none, text(QByteArrayLiteral("\0Class\0")), none}, QString()},
        {"a NUL first, a name after", {none, text(QByteArrayLiteral("\0evil\0")), none}, QString()},
        {"a line feed", {none, text(QByteArrayLiteral("a\nb\0B\0")), none}, QString()},
        {"a tab", {none, text(QByteArrayLiteral("a\tb\0")), none}, QString()},
        {"a control character", {none, text(QByteArrayLiteral("a\x01" "b\0")), none}, QString()},
        {"255 characters", {none, text(QByteArray(255, 'a') + '\0'), none}, QString(255, QLatin1Char('a'))},
        {"256 characters", {none, text(QByteArray(256, 'a')), none}, QString()},
        {"huge, cut where it was read", {none, text(QByteArray(256, 'a'), true), none}, QString()},
        {"a class of 32-bit items", {none, {string, 32, QByteArray("abcd"), false}, none}, QString()},
    };
    // Across the table, the id is used only as a CARDINAL in 32-bit format with at least four
    // bytes, and a cut-short list still gives its first id. Ids 0, 0x80000000 and 0xffffffff, a
    // dead process, and an empty, cut-short or foreign machine fall back to the class, while an
    // absent machine counts as this one. The instance is trimmed and read as Latin-1. It is
    // refused when empty, longer than 255 characters, cut short, holding a control character, or
    // not 8-bit.
    for (const auto &c : cases)
        EXPECT_EQ(x11ProgramName(c.window), c.name) << c.what;
}

TEST(X11ProgramName, AMachineIsThisOneByItsNameWithOrWithoutItsDomain)
{
    // Names match ignoring case, or when one has no dot and equals the other's part before its
    // first dot; two different domains do not match, a longer name is no prefix match, and an
    // empty name on either side never matches.
    const struct {
        const char *machine, *host;
        bool same;
    } cases[] = {
        {"box", "box", true},           {"BOX", "box", true},          {"box.example.org", "box", true},
        {"box", "box.example.org", true}, {"box.a", "box.b", false},   {"other", "box", false},
        {"boxer", "box", false},        {"", "box", false},            {"box", "", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isThisMachine(QString::fromLatin1(c.machine), QString::fromLatin1(c.host)), c.same)
            << c.machine << " / " << c.host;
}

}  // namespace
