#include "common/func/dfuProgress.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Case-sensitive; the first match in a segment counts.
struct Patterns {
    QRegularExpression percent{QStringLiteral(R"((\d{1,3})\s*%)")};
    QRegularExpression size{QStringLiteral(R"(size\s*[=:]\s*(\d+))")};
    QRegularExpression downloading{QStringLiteral(R"(Downloading.*?(\d{3,})\s*bytes)")};
    QRegularExpression fraction{QStringLiteral(R"((\d+)\s*/\s*(\d+))")};
    QRegularExpression bytes{QStringLiteral(R"((\d+)\s*bytes)")};
};

const Patterns &patterns()
{
    static const Patterns compiled;
    return compiled;
}

// A capture as a real number: counts may have more digits than an integer holds. One with more than
// a double holds is no number at all: taken as infinity, it would make a percentage of infinity / infinity.
std::optional<double> number(const QRegularExpressionMatch &match, int group)
{
    if (!match.hasMatch())
        return std::nullopt;
    const double value = match.captured(group).toDouble();
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

ProgressParser makeDfuProgressParser()
{
    auto total = std::make_shared<double>(0);  // 0: not yet known
    return [total](const QString &segment) -> std::optional<double> {
        const Patterns &p = patterns();
        if (const std::optional<double> percent = number(p.percent.match(segment), 1))
            return percent;

        auto size = p.size.match(segment);
        if (!size.hasMatch())
            size = p.downloading.match(segment);
        if (const std::optional<double> announced = number(size, 1))
            *total = *announced;

        const auto fraction = p.fraction.match(segment);
        const std::optional<double> done = number(fraction, 1);
        const std::optional<double> whole = number(fraction, 2);
        if (done && whole && *whole > 0)
            return std::clamp(*done / *whole * 100, 0.0, 100.0);

        if (*total > 0) {
            if (const std::optional<double> count = number(p.bytes.match(segment), 1); count && *count <= *total)
                return *count / *total * 100;
        }
        return std::nullopt;
    };
}
