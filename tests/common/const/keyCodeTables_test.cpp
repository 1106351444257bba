/*
 * Checks the key tables. Each layout has name lists for the Basic and Extended sets that run
 * parallel, by index, to the code lists arrayKeyCode and arrayKeyCodeExt. The Fn names and codes
 * are appended to the Extended set. Helpers compare a layout with qwerty position by position and
 * collect the codes a layout leaves unnamed. The tests pin lengths, unique names and codes, code
 * ranges, which positions vary by layout, how the two sets relate, and what keyNamesForLayout and
 * keyCodesOf return.
 */
#include "common/const/keyCodeTables.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// One layout's display name with its Basic and Extended name lists, without the Fn names.
struct LayoutLists {
    const char *layout;
    const QStringList &basic;
    const QStringList &extended;
};

// Ordered by layout index 0 to 3, the same order keyNamesForLayout takes and arrayKeyboard lists.
const QList<LayoutLists> &layouts()
{
    static const QList<LayoutLists> list{
        {"qwerty", arrayKeyQwerty(), arrayKeyQwertyExt()},
        {"qwerty-jis", arrayKeyQwertyJis(), arrayKeyQwertyJisExt()},
        {"azerty", arrayKeyAzerty(), arrayKeyAzertyExt()},
        {"qwertz", arrayKeyQwertz(), arrayKeyQwertzExt()},
    };
    return list;
}

// Starts at 1 to skip the leading empty name that stands for code 0. Needs a code list at least as
// long as the name list.
QSet<int> codesWithoutName(const QStringList &names, const QList<int> &codes)
{
    QSet<int> result;
    for (qsizetype i = 1; i < names.size(); ++i) {
        if (names.at(i).isEmpty())
            result.insert(codes.at(i));
    }
    return result;
}

// Gives indexes, not codes, and needs qwerty to be at least as long as names.
QSet<int> positionsDifferingFromQwerty(const QStringList &names, const QStringList &qwerty)
{
    QSet<int> result;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i) != qwerty.at(i))
            result.insert(int(i));
    }
    return result;
}

// Empty names are skipped, since every unnamed position shares the same empty string.
void expectUniqueNonEmptyNames(const QStringList &names)
{
    QSet<QString> seen;
    for (const QString &name : names) {
        if (name.isEmpty())
            continue;
        EXPECT_FALSE(seen.contains(name)) << "twice: " << name.toStdString();
        seen.insert(name);
    }
}

} // namespace

TEST(KeyCodeTables, ListsHaveTheirLengthsAndEveryNameListRunsParallelToItsCodes)
{
    EXPECT_EQ(arrayKeyCode().size(), 193);
    EXPECT_EQ(arrayKeyCodeExt().size(), 131);
    EXPECT_EQ(arrayKeyFnCode().size(), 175);
    EXPECT_EQ(arrayKeyFn().size(), 175);
    EXPECT_EQ(arrayKeyboard(), QStringList({"qwerty", "qwerty-jis", "azerty", "qwertz"}));
    for (const LayoutLists &lists : layouts()) {
        SCOPED_TRACE(lists.layout);
        EXPECT_EQ(lists.basic.size(), 193);
        EXPECT_EQ(lists.extended.size(), 131);
        EXPECT_EQ(lists.basic.first(), QString());
        EXPECT_EQ(lists.extended.first(), QString());
        expectUniqueNonEmptyNames(lists.basic);
        // The Extended names must stay unique after the Fn names are appended, as they are when
        // keyNamesForLayout joins them.
        expectUniqueNonEmptyNames(lists.extended + arrayKeyFn());
    }
    EXPECT_EQ(arrayKeyCode().first(), 0);
    EXPECT_EQ(arrayKeyCodeExt().first(), 0);
}

TEST(KeyCodeTables, CodesAreUniqueWithinASetAndLieInTheirRanges)
{
    const QList<int> extended = arrayKeyCodeExt() + arrayKeyFnCode();
    EXPECT_EQ(QSet<int>(arrayKeyCode().begin(), arrayKeyCode().end()).size(), 193);
    // 306 = 131 + 175, so no code appears both in the Extended list and among the Fn codes.
    EXPECT_EQ(QSet<int>(extended.begin(), extended.end()).size(), 306);
    for (int code : arrayKeyCode())
        EXPECT_TRUE(code >= 0 && code <= 253) << code;
    for (int code : arrayKeyCodeExt())
        EXPECT_TRUE(code >= 0 && code <= 251) << code;
    // The Fn codes are checked for order only; their range is pinned by the loop below.
    EXPECT_TRUE(std::is_sorted(arrayKeyFnCode().begin(), arrayKeyFnCode().end()));

    // The Fn codes not in use.
    QSet<int> unused;
    // Inclusive ranges of unused codes between 256 and 510.
    for (auto [first, last] : {std::pair{283, 287}, {348, 351}, {368, 369}, {378, 383}, {420, 479},
                               {492, 493}, {504, 504}})
        for (int code = first; code <= last; ++code)
            unused.insert(code);
    // EXPECT_NE on two bools acts as an exclusive or: every code from 256 to 510 is either an Fn
    // code or unused, never both and never neither.
    for (int code = 256; code <= 510; ++code)
        EXPECT_NE(arrayKeyFnCode().contains(code), unused.contains(code)) << code;
}

TEST(KeyCodeTables, LayoutsDifferFromQwertyOnlyAtTheLayoutKeys)
{
    // Basic positions of the keys named differently under some layout, and the extended ones.
    const QSet<int> basicKeys{1,   13,  17,  23,  25,  26,  27,  28,  29,  30,  31,  32,  33, 34,
                              35,  36,  65,  66,  67,  68,  72,  73,  80,  81,  82,  83,  84, 85,
                              91,  137, 138, 139, 140, 141, 155, 156, 157, 175, 180, 181, 182, 187};
    const QSet<int> extendedKeys{1,  13, 17, 23, 25, 26, 27, 28,  29,  30,  31,  32,  33,  34,
                                 35, 36, 65, 66, 67, 68, 71, 72,  74,  75,  76,  77,  78,  79,
                                 85, 115, 116, 117, 118, 119, 120, 121, 122, 126, 127, 128, 129, 130};
    // Guards the hand-typed sets, since QSet would quietly merge a duplicate entry.
    ASSERT_EQ(basicKeys.size(), 42);
    ASSERT_EQ(extendedKeys.size(), 42);
    const QStringList &qwerty = arrayKeyQwerty();
    const QStringList &qwertyExt = arrayKeyQwertyExt();
    for (const LayoutLists &lists : layouts()) {
        SCOPED_TRACE(lists.layout);
        // QSet::contains of a set is a subset test: a layout may differ from qwerty only at these
        // positions.
        EXPECT_TRUE(basicKeys.contains(positionsDifferingFromQwerty(lists.basic, qwerty)));
        EXPECT_TRUE(extendedKeys.contains(positionsDifferingFromQwerty(lists.extended, qwertyExt)));
    }
    // Every layout key differs from qwerty in at least one layout.
    QSet<int> differing;
    QSet<int> differingExt;
    for (const LayoutLists &lists : layouts()) {
        differing.unite(positionsDifferingFromQwerty(lists.basic, qwerty));
        differingExt.unite(positionsDifferingFromQwerty(lists.extended, qwertyExt));
    }
    // Together with the subset checks above, the union shows that each listed position varies in
    // some layout.
    EXPECT_EQ(differing, basicKeys);
    EXPECT_EQ(differingExt, extendedKeys);
}

TEST(KeyCodeTables, EachLayoutLacksNamesForExactlyItsForeignKeys)
{
    struct Case {
        int layout;
        QSet<int> basic;
        QSet<int> extended;
    };
    // Indexed by layout. qwerty leaves Basic codes 150 to 156 and Extended codes 1 to 7 unnamed;
    // qwerty-jis names those and lacks only 96 and 126.
    const Case cases[] = {
        {0, {150, 151, 152, 153, 154, 155, 156}, {1, 2, 3, 4, 5, 6, 7}},
        {1, {96, 126}, {96, 126}},
        {2, {126, 150, 151, 152, 153, 154, 155, 156, 157}, {126, 1, 2, 3, 4, 5, 6, 7, 8}},
        {3, {150, 151, 152, 153, 154, 155, 156, 157}, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case &c : cases) {
        const LayoutLists &lists = layouts().at(c.layout);
        SCOPED_TRACE(lists.layout);
        EXPECT_EQ(codesWithoutName(lists.basic, arrayKeyCode()), c.basic);
        EXPECT_EQ(codesWithoutName(lists.extended, arrayKeyCodeExt()), c.extended);
    }
}

TEST(KeyCodeTables, ExtendedKeyboardKeysCarryTheirBasicNamesInEveryLayout)
{
    // Position 0 is skipped; it is the empty name for code 0 in every list.
    for (qsizetype i = 1; i < arrayKeyCodeExt().size(); ++i) {
        const QString qwertyName = arrayKeyQwertyExt().at(i);
        // The key's basic position, found by a name it has in some layout.
        qsizetype basicPosition = -1;
        // The first layout that names this position gives the name that finds the key's Basic
        // position.
        for (const LayoutLists &lists : layouts()) {
            if (!lists.extended.at(i).isEmpty()) {
                basicPosition = lists.basic.indexOf(lists.extended.at(i));
                break;
            }
        }
        // ASSERT ends the test, because indexing with -1 below is not allowed.
        ASSERT_GE(basicPosition, 0) << "extended position " << i;
        // Every layout, including those that leave the key unnamed, gives the same name in both
        // sets.
        for (const LayoutLists &lists : layouts())
            EXPECT_EQ(lists.extended.at(i), lists.basic.at(basicPosition))
                << lists.layout << " extended position " << i;
        // One-character qwerty names are the ASCII character of their code, in both sets.
        if (qwertyName.size() == 1) {
            // A name such as "a" must then have code 97 in both code lists.
            EXPECT_EQ(arrayKeyCodeExt().at(i), qwertyName.at(0).unicode());
            EXPECT_EQ(arrayKeyCode().at(basicPosition), qwertyName.at(0).unicode());
        }
    }
}

TEST(KeyCodeTables, TheSetsDifferInCodesAndNamesWhereTheKeysDiffer)
{
    // Same code, different keys.
    EXPECT_EQ(arrayKeyQwerty().at(arrayKeyCode().indexOf(230)), "Channel");
    // Code 230 belongs to different keys in the two sets.
    EXPECT_EQ(arrayKeyQwertyExt().at(arrayKeyCodeExt().indexOf(230)), "Num6");
    EXPECT_EQ(arrayKeyQwerty().at(arrayKeyCode().indexOf(1)), "Pad1");
    EXPECT_EQ(arrayKeyQwertyJisExt().at(arrayKeyCodeExt().indexOf(1)), "￥");

    // Same name, different codes.
    const QStringList extendedNames = arrayKeyQwertyExt() + arrayKeyFn();
    // Concatenated the same way as the names above, so an index found in one is valid in the
    // other.
    const QList<int> extendedCodes = arrayKeyCodeExt() + arrayKeyFnCode();
    const std::tuple<const char *, int, int> sameName[] = {
        {"Pad1", 1, 256}, {"NumLock", 15, 219}, {"Sleep", 229, 510}, {"Macro.1", 219, 288}};
    for (const auto &[name, basicCode, extendedCode] : sameName) {
        // The Basic lookup uses the qwerty list alone, since Fn names are not in the Basic set.
        EXPECT_EQ(arrayKeyCode().at(arrayKeyQwerty().indexOf(name)), basicCode) << name;
        EXPECT_EQ(extendedCodes.at(extendedNames.indexOf(name)), extendedCode) << name;
    }

    // Names of one set only.
    for (const char *name : {"Channel", "Channel-Alt", "BallScroll", "BallScroll-Alt"}) {
        // Names only the Basic set has.
        EXPECT_TRUE(arrayKeyQwerty().contains(name)) << name;
        EXPECT_FALSE(extendedNames.contains(name)) << name;
    }
    // Names only the Extended set, with its Fn names, has.
    for (const char *name : {"Pad16", "Pad32", "PadUp2", "PadRight2", "Macro.13", "Macro.60",
                             "Mouse_Up", "Mouse_Left", "MediaPlayPause", "MadiaFastForward",
                             "Hub6", "Hub10", "Ch-", "Ch10-Alt", "Mode-iOS", "KeyMode-Alt"}) {
        EXPECT_FALSE(arrayKeyQwerty().contains(name)) << name;
        EXPECT_TRUE(extendedNames.contains(name)) << name;
    }
}

TEST(KeyCodeTables, LayoutListsAndCodeListsOfEachSet)
{
    for (int layout = 0; layout < 4; ++layout) {
        SCOPED_TRACE(layout);
        const std::optional<QStringList> basic = keyNamesForLayout(KeySet::Basic, layout);
        const std::optional<QStringList> extended = keyNamesForLayout(KeySet::Extended, layout);
        ASSERT_TRUE(basic && extended);
        // The Extended list for a layout is its own Extended names followed by the Fn names.
        EXPECT_EQ(*basic, layouts().at(layout).basic);
        EXPECT_EQ(*extended, layouts().at(layout).extended + arrayKeyFn());
    }
    // An index outside 0 to 3 gives an empty optional, in both directions.
    EXPECT_FALSE(keyNamesForLayout(KeySet::Basic, 4));
    EXPECT_FALSE(keyNamesForLayout(KeySet::Extended, -1));
    EXPECT_FALSE(keyNamesForLayout(KeySet::Extended, 255));

    // Equal constData shows that the Basic codes come back as the same shared list, not a rebuilt
    // one.
    EXPECT_EQ(keyCodesOf(KeySet::Basic).constData(), arrayKeyCode().constData());
    // The Extended codes are the Extended list followed by the Fn codes, matching the name lists.
    EXPECT_EQ(keyCodesOf(KeySet::Extended), arrayKeyCodeExt() + arrayKeyFnCode());
}
