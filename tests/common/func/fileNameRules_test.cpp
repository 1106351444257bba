#include "common/func/fileNameRules.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNameRules, TypedNamesAreNamesNotPaths)
{
    struct Case {
        QString name;
        bool ok;
    };
    const Case cases[] = {
        {"left hand", true}, {"v2.dat", true}, {".hidden", true}, {"プリセット", true}, {"..x", true},
        {"", false}, {".", false}, {"..", false}, {"a/b", false}, {"../up", false}, {"a\\b", false},
        {"/abs", false}, {"tab\tname", false}, {"line\nbreak", false}, {QString(QChar(0x7f)), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isPlainFileName(c.name), c.ok) << c.name.toStdString();
}

// A name typed for a new file must also be one that Windows keeps as it is, so the file can move
// between systems: no device name (with any extension, in any case), none of its refused
// characters, no trailing dot or space. Beyond those it is the plain-name rule.
TEST(FileNameRules, TypedNamesForNewFilesSuitEverySystem)
{
    struct Case {
        QString name;
        bool ok;
    };
    const Case cases[] = {
        {"left hand", true}, {"v2.dat", true}, {".hidden", true}, {"プリセット", true}, {"console", true},
        {"com10", true}, {"lpt0", true}, {"nul_x", true}, {"mycon", true}, {"a.con", true}, {"c o n", true},
        {"CON", false}, {"con", false}, {"Prn", false}, {"AUX", false}, {"nul", false}, {"NUL.txt", false},
        {"con.tar.gz", false}, {"COM1", false}, {"com9.dat", false}, {"LPT1", false}, {"lpt9", false},
        {"con .txt", false}, {"COM¹", false}, {"a:b", false}, {"a<b", false}, {"a>b", false},
        {"say \"hi\"", false}, {"a|b", false}, {"what?", false}, {"*", false}, {"ends.", false},
        {"ends ", false}, {"", false}, {"..", false}, {"a/b", false}, {"a\\b", false}, {"tab\tname", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isPortableFileName(c.name), c.ok) << c.name.toStdString();
}

}  // namespace
