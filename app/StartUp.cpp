#include "app/StartUp.h"

#include "app/Platform.h"
#include "app/UnitFLOTIX.h"
#include "settings/UserDir.h"

#include <QAction>
#include <QDBusConnection>
#include <QDir>
#include <fontconfig/fontconfig.h>

QString PrepareStartUp(const QStringList& arguments) {
    return ApplyDirectoryOptions(arguments);
}

void FinishStartUp(const QString& message) {
    if (!message.isEmpty()) ShowMessage(message);
}

QString SoundCheckReport(const THlavni* window) {
    const QString dir = window->SoundDir.isEmpty() ? QDir::currentPath() : window->SoundDir;
    return QStringLiteral("sounds %1 %2")
        .arg(window->Zvuky1->isEnabled() ? QStringLiteral("available") : QStringLiteral("missing"),
             QDir::toNativeSeparators(QDir::cleanPath(QDir(dir).absolutePath())));
}

void LoadFontConfiguration() {
    FcInit();
}

void ConnectSessionBus() {
    QDBusConnection::sessionBus();
}
