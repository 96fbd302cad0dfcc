#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs the action on the next modal dialog once it is shown, from inside its
// modal loop, so a test can inspect and close a real dialog.
template<typename Dialog> void OnNextModal(std::function<void(Dialog*)> action)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start(0);
}
