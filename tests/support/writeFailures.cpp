#include "support/writeFailures.h"

WriteFailures::WriteFailures(DeviceEmulator &device)
{
    device.refuseWrite = [state = _state](const QByteArray &bytes) {
        for (auto &[picks, times] : state->failures) {
            if (times > 0 && picks(bytes)) {
                --times;
                state->refused.append(bytes);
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
    _state->failures.append({std::move(picks), times});
}
