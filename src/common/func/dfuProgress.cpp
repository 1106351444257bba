#include "common/func/dfuProgress.h"

#include <QRegularExpression>

#include <algorithm>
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

// A capture as a real number: counts may have more digits than an integer holds.
double number(const QRegularExpressionMatch &match, int group) { return match.captured(group).toDouble(); }

}  // namespace

ProgressParser makeDfuProgressParser()
{
    auto total = std::make_shared<double>(0);  // 0: not yet known
    return [total](const QString &segment) -> std::optional<double> {
        const Patterns &p = patterns();
        if (const auto percent = p.percent.match(segment); percent.hasMatch())
            return number(percent, 1);

        auto size = p.size.match(segment);
        if (!size.hasMatch())
            size = p.downloading.match(segment);
        if (size.hasMatch())
            *total = number(size, 1);

        if (const auto fraction = p.fraction.match(segment); fraction.hasMatch() && number(fraction, 2) > 0)
            return std::clamp(number(fraction, 1) / number(fraction, 2) * 100, 0.0, 100.0);

        if (*total > 0) {
            if (const auto count = p.bytes.match(segment); count.hasMatch() && number(count, 1) <= *total)
                return number(count, 1) / *total * 100;
        }
        return std::nullopt;
    };
}
