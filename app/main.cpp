#include "app/Platform.h"
#include "app/StartUp.h"
#include "app/UnitFLOTIX.h"
#include "forms/UnitAboutBox.h"
#include "forms/UnitJmeno.h"
#include "forms/UnitPravidla.h"
#include "forms/UnitUvod.h"
#include "modules/Modules.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

int main(int argc, char** argv) {
    // What needs no window is done beside the main thread: the font configuration loads while the
    // application connects to the display, the session bus is reached while the splash is made.
    TBackgroundWork fontConfiguration(LoadFontConfiguration);
    TApplication application(argc, argv);
    TBackgroundWork sessionBus(ConnectSessionBus);
    // Before anything reads or writes a file of the game.
    const QString startMessage = PrepareStartUp(application.arguments());
    if (application.arguments().contains(QString::fromLatin1(CheckModulesOption))) {
        bool ok = false;
        std::printf("%s\n", ModuleCheckReport(&ok).toLocal8Bit().constData());
        return ok ? 0 : 1;
    }
    // The game speaks Czech; so do Qt's own dialogs and buttons (Zrušit, Uložit, ...).
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtTranslator);
    // The splash shows while the rest loads.
    fontConfiguration.Wait();
    auto* splash = new TUvodniForm();
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    SetApplicationTitle(QStringLiteral("FLOTIX"));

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
    if (application.arguments().contains(QString::fromLatin1(CheckSoundsOption))) {
        QTimer::singleShot(0, window, [window] {
            std::printf("%s\n", SoundCheckReport(window).toLocal8Bit().constData());
            std::fflush(stdout);
            QCoreApplication::exit(window->Zvuky1->isEnabled() ? 0 : 1);
        });
    }
    const int result = application.exec();
    delete window;
    delete JmenoForm;
    delete PravidlaForm;
    delete AboutBox;
    return result;
}
