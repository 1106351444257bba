// Renders every common screen element in light and dark mode to PNG files, so that anyone can look
// at them: widgetGallery OUTPUT_FOLDER
#include "common/theme/appTheme.h"
#include "common/theme/displayMode.h"
#include "common/widget/baseFrame.h"
#include "common/widget/dialogs.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/filledButton.h"
#include "common/widget/modalPanel.h"
#include "common/widget/navigationStack.h"
#include "common/widget/overlayLoading.h"
#include "common/widget/sliderDebounce.h"
#include "common/widget/statusLine.h"
#include "common/widget/tn.h"
#include "i18n/localeSettings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

namespace {

// Output folder, set once in main before any render function runs; every save writes its file
// here.
QString g_folder;
// Either "light" or "dark", set by main at the start of each display-mode pass. It becomes the
// file name's suffix, so the two passes write separate files for the same element instead of
// overwriting each other.
QString g_mode;

// Names the file from the element and the current pass, for example "slider" in the dark pass
// becomes slider_dark.png in g_folder. A failed write is only reported on stderr: rendering goes
// on, and main still returns 0.
void save(QWidget *widget, const QString &name)
{
    QTest::qWait(20);  // let layouts settle and pending paints run
    const QString path = QDir(g_folder).filePath(name + QLatin1Char('_') + g_mode + QStringLiteral(".png"));
    if (!widget->grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// A top-level window holding one page on a navigation stack, like the main window does.
struct Window {
    // Declared before stack because members are built in declaration order, and stack's
    // initializer passes &top as the parent. When the Window goes out of scope at the end of each
    // render function, top deletes the stack and every page on it.
    QWidget top;
    NavigationStack *stack;
    explicit Window(QSize size) : stack(new NavigationStack(&top))
    {
        top.resize(size);
        auto *layout = new QVBoxLayout(&top);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(stack);
        top.show();
    }
};

// Builds a padded vertical column and hands its layout and body to the caller, who creates
// children with body as their parent. The returned widget has no parent, so the caller must give
// it to a page, as every caller here does through BaseFrame.
QWidget *column(const std::function<void(QVBoxLayout *, QWidget *)> &fill)
{
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    // Filling happens before the stretch is added, so the stretch stays last and packs the items
    // at the top.
    fill(layout, body);
    layout->addStretch(1);
    return body;
}

void renderFrame()
{
    Window window({640, 400});
    // Unlike the other render functions, this one sets a plain root first and then pushes the real
    // page over it.
    window.stack->setRoot(new BaseFrame(QStringLiteral("Home"), new QWidget));
    auto *body = column([](QVBoxLayout *layout, QWidget *parent) {
        layout->addWidget(new TN(Translations::of(AppLocale::en).main.selectDevice, 16, 400, ThemeColors::mainText(), parent));
        layout->addWidget(new TN(Translations::of(AppLocale::ja).main.selectDevice, 16, 400, ThemeColors::mainText(), parent));
        auto *wide = new QWidget(parent);
        wide->setMinimumSize(900, 500);  // larger than the window: both scroll bars
        layout->addWidget(wide);
    });
    auto *page = new BaseFrame(Translations::of(AppLocale::en).mouse.title, body);
    page->setActions({new FilledButton(QStringLiteral("Action"), AppTheme::primaryButtonColor(), {80, 36})});
    page->setFloatingActionButton(new FilledButton(QStringLiteral("+"), AppTheme::primaryButtonColor(), {56, 56}));
    window.stack->push<bool>(page);
    save(&window.top, QStringLiteral("baseFrame"));
}

void renderTexts()
{
    Window window({640, 460});
    auto *body = column([](QVBoxLayout *layout, QWidget *parent) {
        const Translations &en = Translations::of(AppLocale::en);
        const Translations &ja = Translations::of(AppLocale::ja);
        // Each weight gets one line showing the same label in both languages, so the two scripts
        // can be compared at every weight.
        for (int weight : {400, 500, 600, 700, 900})
            layout->addWidget(new TN(QStringLiteral("%1  %2  %3").arg(weight).arg(en.main2.presetFiles, ja.main2.presetFiles),
                                     18, weight, ThemeColors::mainText(), parent));
        layout->addWidget(new TN(ja.main2.jiggler + QStringLiteral(" / ") + ja.mouse.jiggler + QStringLiteral("  (main2 / mouse)"),
                                 18, 400, ThemeColors::mainText(), parent));
        layout->addWidget(new TN(ja.firm.noDriver, 14, 400, ThemeColors::secondaryText(), parent));
        layout->addWidget(new TN(en.main.latestVersion(25), 14, 400, ThemeColors::secondaryText(), parent));
        layout->addWidget(new TN(QStringLiteral("直 骨 曜 (ja_JP glyph forms)"), 30, 400, ThemeColors::mainText(), parent));
        auto *status = new StatusLine(14, 400, QColor::fromRgba(StatusLine::red), parent);
        status->textUpdate(ja.main2.writeError, 60);
        layout->addWidget(status);
    });
    window.stack->setRoot(new BaseFrame(QStringLiteral("TN"), body));
    save(&window.top, QStringLiteral("texts"));
}

void renderDropdowns()
{
    Window window({480, 260});
    // Filled in by the lambda, which column calls before it returns, so the pointer is set by the
    // time the popup is opened below.
    DropdownItem *open = nullptr;
    auto *body = column([&open](QVBoxLayout *layout, QWidget *parent) {
        const QStringList layouts{QStringLiteral("qwerty"), QStringLiteral("qwerty-jis"), QStringLiteral("azerty"),
                                  QStringLiteral("qwertz")};
        layout->addWidget(new DropdownItem({{}, QStringLiteral("keyboard"), layouts, layouts[1], true}, parent));
        layout->addWidget(new DropdownItem({{}, QStringLiteral("keyboard"), layouts, layouts[0], false}, parent));
        open = new DropdownItem({{}, QStringLiteral("language"),
                                 {QStringLiteral("English"), QStringLiteral("日本語")}, QStringLiteral("日本語"), true},
                                parent);
        layout->addWidget(open);
    });
    window.stack->setRoot(new BaseFrame(QStringLiteral("DropdownItem"), body));
    save(&window.top, QStringLiteral("dropdown"));
    // The popup list is its own top-level window, so the list's window is grabbed rather than the
    // page.
    open->showPopup();
    save(open->view()->window(), QStringLiteral("dropdownMenu"));
    // The popup is closed before the window that owns the dropdown is destroyed on return.
    open->hidePopup();
}

void renderSliders()
{
    Window window({480, 420});
    auto *body = column([](QVBoxLayout *layout, QWidget *parent) {
        const QColor active = AppTheme::primaryButtonColor();
        const QColor inactive = AppTheme::dividerColor();
        for (double value : {10.0, 0.0, 20.0})
            layout->addWidget(new SliderDebounce({value, 0, 20, 20, active, inactive, {}, true}, parent));
        layout->addWidget(new SliderDebounce({0.4, 0, 1, 0, active, inactive, {}, false}, parent));
        // In a row narrower than its own width, as the mouse page's columns leave it, at both ends.
        for (double value : {0.0, 20.0}) {
            auto *narrow = new SliderDebounce({value, 0, 20, 20, active, inactive, {}, true}, parent);
            narrow->setFixedWidth(180);
            layout->addWidget(narrow);
        }
    });
    window.stack->setRoot(new BaseFrame(QStringLiteral("SliderDebounce"), body));
    save(&window.top, QStringLiteral("slider"));
}

void renderOverlays()
{
    using namespace std::chrono_literals;
    struct Variant {
        const char *name;
        OverlayLoading::Fields fields;
    };
    const Variant variants[] = {
        {"overlayProgress", {true, 42.5, 3725s, Translations::of(AppLocale::en).firm.updating}},
        {"overlaySpinner", {true, std::nullopt, std::nullopt, std::nullopt}},
        {"overlayJapanese", {true, 100, 59s, Translations::of(AppLocale::ja).firm.doNotDisconnect}},
    };
    // Each variant gets a fresh window and page, so only one overlay is ever drawn over the
    // content.
    for (const Variant &variant : variants) {
        Window window({560, 360});
        auto *page = new BaseFrame(QStringLiteral("OverlayLoading"),
                                   column([](QVBoxLayout *layout, QWidget *parent) {
                                       layout->addWidget(new TN(QStringLiteral("Underneath"), 16, 400, ThemeColors::mainText(), parent));
                                   }));
        window.stack->setRoot(page);
        // Parented to the page, so it is deleted along with the window at the end of the
        // iteration.
        auto *overlay = new OverlayLoading(page);
        overlay->setFields(variant.fields);
        save(&window.top, QString::fromLatin1(variant.name));
    }
}

void renderDialogs()
{
    // The locale is set before any widget is built, so that texts() returns that language's
    // strings. The language code goes into the file name, giving one file per locale for each
    // dialog.
    for (AppLocale locale : AppLocaleUtils::locales()) {
        LocaleSettings::instance().setLocale(locale);
        const QString language = AppLocaleUtils::languageCode(locale);
        {
            Window window({560, 320});
            window.stack->setRoot(new BaseFrame(QStringLiteral("Dialogs"), new QWidget));
            auto editing = DialogUtils::showEditingDialog(window.stack, texts().macro.inputTimemSec, QStringLiteral("100"));
            save(&window.top, QStringLiteral("dialogText_") + language);
            // The panel is dismissed before waiting on the dialog's task, so the task can finish
            // before the window is destroyed at the end of this block.
            window.top.findChild<ModalPanel *>()->dismiss();
            QCoro::waitFor(std::move(editing));
        }
        {
            Window window({560, 320});
            window.stack->setRoot(new BaseFrame(QStringLiteral("Dialogs"), new QWidget));
            auto question = DialogUtilsGeneral::showEditingDialog(window.stack, texts().dialogDelete);
            save(&window.top, QStringLiteral("dialogQuestion_") + language);
            window.top.findChild<ModalPanel *>()->dismiss();
            QCoro::waitFor(std::move(question));
        }
    }
    // Sets English again for the last dialog and for whatever runs afterwards, so the next pass
    // does not start in the last locale of the loop.
    LocaleSettings::instance().setLocale(AppLocale::en);
    Window window({560, 320});
    window.stack->setRoot(new BaseFrame(QStringLiteral("Dialogs"), new QWidget));
    // Not awaited and not dismissed: the dialog is captured while still open and is destroyed
    // together with the window on return.
    showSelectableTextDialog(window.stack, QStringLiteral("Log Exported"),
                             QStringLiteral("/home/user/debug_log_20250314_093005.txt"));
    save(&window.top, QStringLiteral("dialogLogExported"));
}

}  // namespace

int main(int argc, char **argv)
{
    // Falls back to the offscreen platform only when none is set, so the gallery runs without a
    // display while an explicit choice is kept. This must happen before the QApplication is
    // constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists, so running again into the same folder
    // overwrites the earlier images.
    if (!QDir().mkpath(g_folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Mode 0 is light and 1 is dark. The display mode is set before each pass, and every render
    // function builds its widgets anew, so they pick up that mode's theme colours.
    for (int mode : {0, 1}) {
        setDisplayMode(mode);
        g_mode = mode ? QStringLiteral("dark") : QStringLiteral("light");
        renderFrame();
        renderTexts();
        renderDropdowns();
        renderSliders();
        renderOverlays();
        renderDialogs();
    }
    // Returns 0 even when some images could not be written; those failures appear only on stderr.
    return 0;
}
