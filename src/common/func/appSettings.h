#pragma once

#include <QString>

// The tool's four global settings: integers in the platform's key-value store, 0 when absent.
namespace SettingKey {
inline const QString displayMode = QStringLiteral("displayMode");    // 0 light, 1 dark
inline const QString language = QStringLiteral("language");          // 0 English, 1 Japanese
inline const QString taskTrayMode = QStringLiteral("taskTrayMode");  // 1: tray icon
inline const QString deepSeekMode = QStringLiteral("deepSeekMode");  // 1: probe other makers' ports too
}  // namespace SettingKey

class AppSettings {
public:
    // The stored integer; 0 when the key is absent or holds no integer.
    static int read(const QString &key);
    // Stores at once: nothing is saved at exit, so a setting lives only if it is written when it changes.
    // False, with a line in the log, when the store could not be written; the value read back is then
    // still the one stored before, and callers keep using that one.
    [[nodiscard]] static bool store(const QString &key, int value);
    // Keeps the settings in the given file (tests use a temporary one); empty restores the platform store.
    static void useFileForTests(const QString &path);
};

// Process-wide mirrors of two settings, read by the screens when they draw and by the scan.
// (The display mode has its own mirror with the theme.)
int deepSeekMode();
void setDeepSeekMode(int mode);
int taskTrayMode();
void setTaskTrayMode(int mode);
