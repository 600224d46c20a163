// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "platform/Platform.h"
#include "app/StartUp.h"
#include "app/UnitFLOTIX.h"
#include "forms/UnitAboutBox.h"
#include "forms/UnitJmeno.h"
#include "forms/UnitPravidla.h"
#include "forms/UnitUvod.h"
#include "lang/ui/Translations.h"
#include "stats/StatsSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
    // Read before the application object: --help, --version and a wrong option need no display,
    // and the checks no window.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    TCommandLine commandLine = ReadCommandLine(arguments);
    if (commandLine.ExitStatus) {
        // In the system's language; the texts were made in Czech, without a translation at hand.
        std::optional<QCoreApplication> translating;
        if (SystemLanguage() == TLanguage::English) {
            translating.emplace(argc, argv);
            TTranslations::Instance().Use(TLanguage::English, false);
            commandLine = ReadCommandLine(arguments);
        }
        std::fputs(commandLine.Output.toLocal8Bit().constData(), stdout);
        std::fputs(commandLine.Errors.toLocal8Bit().constData(), stderr);
        return *commandLine.ExitStatus;
    }
    if (commandLine.CheckSounds || commandLine.CheckModules) {
        QCoreApplication application(argc, argv);
        TTranslations::Instance().Use(SystemLanguage(), false);
        return RunChecks(commandLine);
    }

    // What needs no window is done beside the main thread: the font configuration loads while the
    // application connects to the display, the session bus is reached while the splash is made.
    TBackgroundWork fontConfiguration(LoadFontConfiguration);
    TApplication application(argc, argv);
    TBackgroundWork sessionBus(ConnectSessionBus);
    // Before anything reads or writes a file of the game.
    const QString startMessage = PrepareStartUp(commandLine.UserDir);
    // The game speaks the player's chosen language, else the system's; so do Qt's own dialogs and
    // buttons (Zrušit, Uložit, ...).
    TStatsSettings settings;
    ReadStatsSettingsFile(QString::fromLatin1(StatsSettingsFileName), settings);
    SetCurrentLanguageChoice(TLanguageChoice(settings.Language));
    TTranslations::Instance().Use(LanguageOf(CurrentLanguageChoice(), SystemLanguage()));
    // The splash shows while the rest loads.
    fontConfiguration.Wait();
    auto* splash = new TUvodniForm();
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    SetApplicationTitle(QStringLiteral("FLOTIX"));
    // The message boxes and any other window without an icon of its own show the game's.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/flotix.png")));

    auto* window = new THlavni();
    splash->close();
    delete splash;

    window->show();
    // The hidden windows are made just after the main window is on the screen, not before: the first
    // turn of the event loop, ahead of any input that could open them.
    QGuiApplication::sync();
    QTimer::singleShot(0, window, [] {
        AboutBox = new TAboutBox();
        PravidlaForm = new TPravidlaForm();
        JmenoForm = new TJmenoForm();
    });
    FinishStartUp(startMessage);
    const int result = application.exec();
    delete window;
    delete JmenoForm;
    delete PravidlaForm;
    delete AboutBox;
    return result;
}
