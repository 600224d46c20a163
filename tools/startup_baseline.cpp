// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of start-up time: a bare Qt Widgets window with one label, started the way the game
// is. scripts/measure-startup.sh launches it beside the game and compares the two.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("FLOTIX"));
    label.setWindowTitle(QStringLiteral("startup-baseline"));
    label.resize(320, 80);
    label.show();
    return application.exec();
}
