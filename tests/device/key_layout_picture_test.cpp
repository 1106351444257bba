/*
 * Tests the key-layout pictures. A picture's resource path and window title are built from a
 * device name and a direction. The argument text sent to an image window parses back unchanged.
 * For every registered model, each direction's picture loads from the program's resources and
 * carries the fingerprint of the layout its model description gives now. Each layout is also
 * placed, and its buttons must stay inside the body without overlapping.
 */
#include "device/core/key_layout_picture.h"

#include "appControl.h"
#include "device/core/key_layout.h"
#include "device/models/model_catalogue.h"
#include "device/device_registry.h"
#include "support/keyLayoutPicture.h"
#include "support/qtPrinters.h"

#include <QImageReader>

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char *device;
    const char *direction;
    const char *path;
    const char *title;
};

TEST(KeyLayoutPicture, PathAndTitleComeFromTheDeviceNameAndDirection)
{
    // Each row gives device, direction, expected path and expected title. The path drops only the
    // first "zorv-" of the name: "zorv-zorv-x" gives folder "zorv-x" and "my-zorv-pad" gives
    // "my-pad", while a name without it is used whole. "rh" and "lh" in any case become "RH" and
    // "LH". Other directions only have their first letter raised ("flIP" gives "KeyFlIP.png"). The
    // title upper-cases both parts, and an empty direction leaves plain "Key.png".
    const PathCase cases[] = {
        {"zorv-corvel", "std", "asset/corvel/img/KeyStd.png", "ZORV-CORVEL - STD"},
        {"zorv-corvel", "flip", "asset/corvel/img/KeyFlip.png", "ZORV-CORVEL - FLIP"},
        {"zorv-quillet", "rh", "asset/quillet/img/KeyRH.png", "ZORV-QUILLET - RH"},
        {"zorv-quillet", "lh", "asset/quillet/img/KeyLH.png", "ZORV-QUILLET - LH"},
        {"zorv-corvel", "", "asset/corvel/img/Key.png", "ZORV-CORVEL - "},
        {"pellin", "std", "asset/pellin/img/KeyStd.png", "PELLIN - STD"},      // used whole
        {"zorv-zorv-x", "flIP", "asset/zorv-x/img/KeyFlIP.png", "ZORV-ZORV-X - FLIP"},  // first "zorv-" only
        {"my-zorv-pad", "lH", "asset/my-pad/img/KeyLH.png", "MY-ZORV-PAD - LH"},
        {"", "", "asset//img/Key.png", " - "},
    };
    for (const PathCase &c : cases) {
        // The direction is quoted in the trace so that a failing row with an empty direction is
        // still recognisable.
        SCOPED_TRACE(std::string(c.device) + " '" + c.direction + "'");
        EXPECT_EQ(keyLayoutPicturePath(QString::fromLatin1(c.device), QString::fromLatin1(c.direction)),
                  QString::fromLatin1(c.path));
        EXPECT_EQ(imageWindowTitle(QString::fromLatin1(c.device), QString::fromLatin1(c.direction)),
                  QString::fromLatin1(c.title));
    }
}

TEST(KeyLayoutPicture, TheWindowsArgumentTextKeepsItsOrderAndReadsBackAsGiven)
{
    // The three keys come out in the order viewPath, deviceName, direction, as one compact JSON
    // object.
    EXPECT_EQ(imageWindowArgumentText("asset/corvel/img/KeyStd.png", "zorv-corvel", "std"),
              R"({"viewPath":"asset/corvel/img/KeyStd.png","deviceName":"zorv-corvel","direction":"std"})");
    // Whatever the texts hold, the image window reads back exactly what was sent.
    const QString awkward[][3] = {
        {"", "", ""},
        {R"(a "quoted" \ path.png)", "zorv-\n}{", "\t"},
        {QString::fromUtf8("アセット/画像.png"), "zorv-ostrel", "flip"},
    };
    for (const auto &texts : awkward) {
        // The parser gets a full argument list with two leading entries and the encoded text
        // third, as an image window is given it.
        const ImageWindowArguments back = parseImageWindowArguments(
            {QStringLiteral("multi_window"), QStringLiteral("1"), imageWindowArgumentText(texts[0], texts[1], texts[2])});
        EXPECT_EQ(back.viewPath, texts[0]);
        EXPECT_EQ(back.deviceName, texts[1]);
        EXPECT_EQ(back.direction, texts[2]);
    }
}

// Every picture that a settings screen can ask for is in the program's assets, loads, and was drawn
// from the layout the screen uses now.
TEST(KeyLayoutPicture, EveryModelAndDirectionHasItsPictureDrawnFromItsCurrentLayout)
{
    int pictures = 0;
    for (const QString &name : DeviceRegistry::names()) {
        const DeviceProfile &profile = *DeviceRegistry::get(name);
        // 65535 is asked alongside 0 and 1. Whatever label directionLabel gives any of these
        // answers must have its own picture.
        for (int answer : {0, 1, 65535}) {
            const QString direction = profile.directionLabel(answer);
            // The pictures are read as Qt resources, so ":/" goes before the relative asset path.
            const QString path = QStringLiteral(":/") + keyLayoutPicturePath(name, direction);
            SCOPED_TRACE(path.toStdString());
            QImageReader reader(path, "png");
            // The fingerprint is taken from the PNG's text entry under keyLayoutTextKey.
            const QString fingerprint = reader.text(QString::fromLatin1(keyLayoutTextKey));
            const QImage picture = reader.read();
            ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
            EXPECT_GT(picture.width(), 300);
            // The stored fingerprint must equal one computed from the layout the model description
            // returns today. A changed layout without regenerated pictures therefore fails here.
            EXPECT_EQ(fingerprint, keyLayoutFingerprint(modelDescription(name)->keyLayout(direction)))
                << "the picture is older than its layout: run keyLayoutPictures on the source folder";
            ++pictures;
        }
    }
    // With the next line, this rules out a registry that skips a model or is empty and so passes
    // the loop without checking anything.
    EXPECT_EQ(pictures, 3 * DeviceRegistry::names().size()) << "three directions of each model";
    EXPECT_FALSE(DeviceRegistry::names().isEmpty());
}

TEST(KeyLayoutPicture, EveryKeyIsDrawnInsideTheBodyAndNoneCoversAnother)
{
    for (const QString &name : DeviceRegistry::names()) {
        const DeviceProfile &profile = *DeviceRegistry::get(name);
        for (const QString &direction : {profile.directionLabel(0), profile.directionLabel(1)}) {
            SCOPED_TRACE((name + u' ' + direction).toStdString());
            const KeyLayout layout = modelDescription(name)->keyLayout(direction);
            const KeyLayoutDrawing drawing = placeKeyLayout(layout);
            const QRectF body(QPointF(0, 0), drawing.size);
            // Keys listed in the layout's withoutButton get no button, so the drawing holds that
            // many fewer buttons than the profile has key names.
            ASSERT_EQ(drawing.buttons.size(), profile.keyNames.size() - layout.withoutButton.size());
            for (qsizetype i = 0; i < drawing.buttons.size(); ++i) {
                const KeyLayoutDrawing::Button &button = drawing.buttons[i];
                EXPECT_TRUE(body.contains(button.rect)) << button.name.toStdString();
                // Starting j after i checks each pair of buttons once, in either order.
                for (qsizetype j = i + 1; j < drawing.buttons.size(); ++j)
                    EXPECT_FALSE(button.rect.intersects(drawing.buttons[j].rect))
                        << button.name.toStdString() << " and " << drawing.buttons[j].name.toStdString();
            }
        }
    }
}

}  // namespace
