/*
 * Installs a refuseWrite check on the device that walks the failure rules in the order they were
 * added. The first rule with writes left that picks the bytes uses one of them up, and the bytes
 * are recorded as refused.
 */
#include "support/writeFailures.h"

WriteFailures::WriteFailures(DeviceEmulator &device)
{
    device.refuseWrite = [this](const QByteArray &bytes) {
        for (auto &[picks, times] : _failures) {
            if (times > 0 && picks(bytes)) {
                --times;
                _refused.append(bytes);
                return true;
            }
        }
        return false;
    };
}

void WriteFailures::failWrites(const QByteArray &prefix, int times)
{
    failWritesWhere([prefix](const QByteArray &bytes) { return bytes.startsWith(prefix); }, times);
}

void WriteFailures::failWritesWhere(std::function<bool(const QByteArray &bytes)> picks, int times)
{
    _failures.append({std::move(picks), times});
}
