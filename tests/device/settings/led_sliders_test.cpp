// The LED colour's sliders, stated once over the models that set a colour by three numbers.
#include "setting_page_fixture.h"

#include "common/widget/sliderTrack.h"
#include "device/deviceSetting.h"

#include <cmath>
#include <map>

namespace {

using QBL = QList<QByteArray>;

class LedSliders : public SettingPageFixture {};

// A slider stops only at values the device can store; dragged, its number and the dot follow with
// nothing sent, and let go it writes once, closed by "ledColor;". Refused, the number, the slider
// and the dot go back to what the device holds.
TEST_F(LedSliders, ShowWhileDraggedAndWriteOnceWhenLetGo)
{
    struct Case {
        const char *device;
        int ledMax;
        QList<std::pair<int, int>> dots;  // an LED value and what the dot shows for it
    };
    const QList<std::pair<int, int>> wide{{0, 0}, {1, 28}, {64, 186}, {127, 255}};
    const QList<std::pair<int, int>> narrow{{0, 0}, {1, 53}, {16, 186}, {31, 252}};
    const Case cases[] = {
        {"zorv-hollin", 127, wide},  {"zorv-quillet", 31, narrow},  {"zorv-nembra", 31, narrow},
        {"zorv-pellin2", 127, wide}, {"zorv-quillet2", 127, wide}, {"zorv-ostrel", 127, wide},
        {"zorv-kaddo", 127, wide},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        const QString device = QString::fromLatin1(c.device);
        auto rig = rigFor(device, directionsOf(device).first());
        for (const char *param : {"ledR", "ledG", "ledB"})
            rig->firmware->registers.insert(paramRegister(*rig, 0, param), 0);
        rig->open();
        SliderTrack *red = rig->slider("ledRSlider");
        ASSERT_NE(red, nullptr);
        EXPECT_EQ(red->valueAt(0), 0);
        EXPECT_EQ(red->valueAt(red->width()), c.ledMax);
        // ledMax + 1 divisions: every stop is a multiple of ledMax / (ledMax + 1), so that rounded,
        // every value can be stored.
        for (int x = 0; x <= red->width(); ++x) {
            const double stop = red->valueAt(x) * (c.ledMax + 1) / c.ledMax;
            EXPECT_NEAR(stop, std::round(stop), 1e-6) << x;
        }
        EXPECT_EQ(dotColor(*rig), qRgb(0, 0, 0));

        struct Drag {
            const char *component;  // R, G or B
            int value;
            int dot;
        };
        QList<Drag> drags;
        for (auto at = c.dots.crbegin(); at != c.dots.crend(); ++at)
            drags.append({"R", at->first, at->second});
        drags.append({"G", c.dots.at(2).first, c.dots.at(2).second});
        drags.append({"B", c.dots.at(1).first, c.dots.at(1).second});
        std::map<std::string, int> dot{{"R", 0}, {"G", 0}, {"B", 0}};
        std::map<std::string, int> value{{"R", 0}, {"G", 0}, {"B", 0}};
        for (const Drag &d : drags) {
            SCOPED_TRACE(std::string(d.component) + " " + std::to_string(d.value));
            const QString slider = QStringLiteral("led%1Slider").arg(d.component);
            const QString number = QStringLiteral("led%1Value").arg(d.component);
            rig->forget();
            rig->pressSlider(slider, value[d.component]);
            rig->moveSlider(slider, d.value);
            dot[d.component] = d.dot;
            EXPECT_EQ(rig->label(number), QString::number(d.value));
            EXPECT_EQ(dotColor(*rig), qRgb(dot["R"], dot["G"], dot["B"]));
            EXPECT_TRUE(rig->sent().isEmpty());
            rig->releaseSlider(slider);
            EXPECT_EQ(rig->writes(), (QBL{paramWrite(*rig, 0, QStringLiteral("led") + d.component, d.value), "ledColor;"}));
            EXPECT_EQ(rig->label(number), QString::number(d.value));
            value[d.component] = d.value;
        }

        // Refused, from where the last drags left the green: back there.
        const int green = value["G"];
        rig->firmware->failRegisterWrites(paramRegister(*rig, 0, "ledG"), 5);
        rig->forget();
        rig->pressSlider("ledGSlider", green);
        rig->moveSlider("ledGSlider", c.ledMax);
        rig->releaseSlider("ledGSlider");
        EXPECT_EQ(rig->lastStatus(), text().writeError);
        EXPECT_EQ(rig->label("ledGValue"), QString::number(green));
        EXPECT_EQ(std::lround(rig->slider("ledGSlider")->value()), green);
        EXPECT_EQ(qGreen(dotColor(*rig)), dot["G"]);
        EXPECT_EQ(rig->firmware->receivedCount("ledColor;"), 0);
    }
}

}  // namespace
