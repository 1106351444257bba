#pragma once

#include "support/emulatedSerial.h"
#include "support/qtPrinters.h"

#include "common/func/appLogger.h"
#include "common/func/console.h"

#include <QStringList>

#include <gtest/gtest.h>

// Emulated ports at a tenth of real time, with the console and the log captured.
class LinkFixture : public ::testing::Test {
protected:
    static constexpr double scale = 0.1;

    void SetUp() override
    {
        AppLogger::clear();
        previousSink = setConsoleSink([this](const QString &line) { console.append(line); });
    }
    void TearDown() override
    {
        letPortStepsEnd();
        setConsoleSink(previousSink);
    }
    // Lets what still runs on any emulated port end (see letStepsOnPortsEnd).
    void letPortStepsEnd();

    EmulatedSerialBackend &ports() { return serial.backend(); }
    // Log entries without their time stamps.
    QStringList logMessages() const;
    // Nominal milliseconds that passed since start, unscaled.
    static double nominalSince(qint64 startMs);

    EmulatedSerialScope serial{scale};
    QStringList console;
    ConsoleSink previousSink;
};
