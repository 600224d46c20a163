#include "app/Platform.h"
#include "app/UnitFLOTIX.h"
#include "forms/UnitAboutBox.h"
#include "forms/UnitJmeno.h"
#include "forms/UnitPravidla.h"
#include "forms/UnitUvod.h"

#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    // The game speaks Czech; so do Qt's own dialogs and buttons (Zrušit, Uložit, ...).
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtTranslator);
    // The splash shows while the rest loads.
    auto* splash = new TUvodniForm();
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    SetApplicationTitle(QStringLiteral("FLOTIX"));

    auto* window = new THlavni();
    AboutBox = new TAboutBox();
    PravidlaForm = new TPravidlaForm();
    JmenoForm = new TJmenoForm();
    splash->close();
    delete splash;

    window->show();
    const int result = application.exec();
    delete window;
    delete JmenoForm;
    delete PravidlaForm;
    delete AboutBox;
    return result;
}
