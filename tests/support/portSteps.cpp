#include "support/portSteps.h"

#include "common/func/portTurns.h"

#include <QCoroTask>
#include <QTest>

void letStepsOnPortsEnd(const QStringList &portNames)
{
    QTest::qWait(1);  // pages deleted later are gone, and so are the steps they would still start
    // Two rounds: a routine that ends may start a follow-up.
    for (int round = 0; round < 2; ++round) {
        for (const QString &port : portNames)
            QCoro::waitFor(waitForTurn(port));
        QTest::qWait(20);
    }
}
