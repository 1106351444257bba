#include "platform/core/windowHost.h"

namespace {

class AbsentWindowHost final : public WindowHost {
public:
    void setTitle(const QString &) override {}
    void setMinimumSize(QSize) override {}
    void setMaximumSize(QSize) override {}
    void setFrame(QRect) override {}
    QCoro::Task<std::optional<ScreenDescription>> currentScreen() override { co_return std::nullopt; }
    QCoro::Task<QString> invokeTrayChannel(QString, std::optional<bool>) override
    {
        co_return QStringLiteral("no window host");
    }
};

std::shared_ptr<WindowHost> &installedHost()
{
    static std::shared_ptr<WindowHost> host;
    return host;
}

}  // namespace

std::shared_ptr<WindowHost> windowHost()
{
    if (installedHost())
        return installedHost();
    static const auto absent = std::make_shared<AbsentWindowHost>();
    return absent;
}

bool hasWindowHost() { return installedHost() != nullptr; }

std::shared_ptr<WindowHost> setWindowHost(std::shared_ptr<WindowHost> host)
{
    return std::exchange(installedHost(), std::move(host));
}

QRect centredInitialFrame(const ScreenDescription &screen)
{
    const double s = screen.scaleFactor;
    const int width = qRound(1200 * s);
    const int height = qRound(720 * s);
    const QPointF centre = QRectF(screen.frame).center();
    // Example: scale 1.5 gives 1800 x 1080. On a frame of 0,0 2560 x 1440 the centre is (1280,
    // 720), so the frame starts at (380, 180).
    return QRect(qRound(centre.x() - width / 2.0), qRound(centre.y() - height / 2.0), width, height);
}
