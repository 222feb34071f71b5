// The offscreen platform with one screen of the test's own, for the programs made while the
// object lives: its size in pixels and how many device pixels make one.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

class OffscreenScreen {
public:
    OffscreenScreen(int width, int height, double devicePixelRatio = 1)
        : Previous(qgetenv("QT_QPA_PLATFORM")) {
        config.open();
        config.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1,
                          "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %3}]})")
                         .arg(width)
                         .arg(height)
                         .arg(devicePixelRatio)
                         .toUtf8());
        config.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toUtf8());
    }
    ~OffscreenScreen() { qputenv("QT_QPA_PLATFORM", Previous); }
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

private:
    QByteArray Previous;
    QTemporaryFile config;
};
