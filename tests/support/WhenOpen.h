#pragma once

#include "toolkit/WinDefs.h"

#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Runs `action` on the window that `probe` finds, as soon as it finds one:
// for a modal dialog that a key or click is about to open, whose window does
// not exist yet when the key is sent. The probe is asked from the event loop
// (the dialog's modal loop included) until it answers or `maxTries` polls
// have passed, which fails the test instead of waiting for ever.
inline void WhenOpen(
    std::function<DuiLib::HWND()> probe, std::function<void(DuiLib::HWND)> action, int maxTries = 2000)
{
    auto* timer = new QTimer;
    timer->setInterval(1);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout,
        [timer, tries, maxTries, probe = std::move(probe), action = std::move(action)] {
            if (const DuiLib::HWND window = probe()) {
                timer->stop();
                timer->deleteLater();
                action(window);
            } else if (++*tries >= maxTries) {
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE() << "the awaited window did not open";
            }
        });
    timer->start();
}
