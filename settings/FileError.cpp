// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FileError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>

namespace {

// Shared by ENOSPC and Qt's ResourceError. The macro only marks the text for translation;
// FileErrorText looks it up later, and the context "FileError" has to be the same in both places.
const char* const NoSpace = QT_TRANSLATE_NOOP(
    "FileError", "na disku není dost volného místa. Uvolněte místo na disku, nebo zvolte jinou složku.");
const char* const NoPermission = QT_TRANSLATE_NOOP(
    "FileError", "chybí oprávnění. Zkontrolujte oprávnění souboru a složky, nebo zvolte jinou složku.");

// The errno cases worth their own sentence; nullptr for the rest.
const char* SystemReason(int systemError) {
    // Takes the error number as an argument instead of reading errno, which later calls may have
    // overwritten. 0, meaning no system error, falls to the default.
    switch (systemError) {
    case ENOSPC:
        return NoSpace;
    case EFBIG:
        return QT_TRANSLATE_NOOP(
            "FileError",
            "soubor by přerostl velikost, kterou systém dovoluje. Uvolněte místo na disku, nebo zvolte "
            "jinou složku.");
#ifdef EDQUOT
    // Not every platform defines EDQUOT, hence the guard around this case.
    case EDQUOT:
        return QT_TRANSLATE_NOOP(
            "FileError", "vaše kvóta místa na disku je vyčerpána. Uvolněte místo, nebo zvolte jinou složku.");
#endif
    case EACCES:
    case EPERM:
        return NoPermission;
    case EROFS:
        return QT_TRANSLATE_NOOP("FileError", "disk je jen pro čtení. Zvolte jinou složku.");
    // ENOTDIR means that a part of the path which should be a folder is something else; for the
    // user the cure is the same, checking the path.
    case ENOENT:
    case ENOTDIR:
        return QT_TRANSLATE_NOOP(
            "FileError", "složka nebo soubor neexistuje. Zkontrolujte cestu, nebo zvolte jinou složku.");
    case EISDIR:
        return QT_TRANSLATE_NOOP(
            "FileError", "na místě souboru je složka. Přejmenujte ji, nebo zvolte jiný název souboru.");
    case ENAMETOOLONG:
        return QT_TRANSLATE_NOOP("FileError", "název souboru je příliš dlouhý. Zvolte kratší název.");
    // EMFILE is the limit of this process, ENFILE that of the whole system.
    case EMFILE:
    case ENFILE:
        return QT_TRANSLATE_NOOP(
            "FileError", "je otevřeno příliš mnoho souborů. Zavřete jiné programy a zkuste to znovu.");
    case EIO:
        return QT_TRANSLATE_NOOP(
            "FileError", "zařízení ohlásilo chybu čtení nebo zápisu. Zkontrolujte disk a zkuste to znovu.");
    default:
        // Leaves the choice of the sentence to QtReason.
        return nullptr;
    }
}

// The coarser fallback, chosen by Qt's error class. Unlike SystemReason it has a text for every
// value, so the caller needs no further test.
const char* QtReason(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::ReadError:
        return QT_TRANSLATE_NOOP("FileError", "soubor nelze přečíst. Zkontrolujte disk a oprávnění souboru.");
    case QFileDevice::WriteError:
        return QT_TRANSLATE_NOOP(
            "FileError",
            "zápis se nepodařil. Zkontrolujte volné místo na disku a oprávnění složky, nebo zvolte "
            "jinou složku.");
    case QFileDevice::OpenError:
        return QT_TRANSLATE_NOOP(
            "FileError", "soubor nelze otevřít. Zkontrolujte, že existuje a že k němu máte oprávnění.");
    case QFileDevice::PermissionsError:
        return NoPermission;
    case QFileDevice::ResourceError:
        return NoSpace;
    // Both arise when a file is being put in another's place, so the text speaks of replacing the
    // old file.
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
        return QT_TRANSLATE_NOOP(
            "FileError",
            "nový obsah nelze uložit místo starého souboru. Zkontrolujte oprávnění složky, nebo zvolte "
            "jinou složku.");
    case QFileDevice::RemoveError:
        return QT_TRANSLATE_NOOP("FileError", "soubor nelze odstranit. Zkontrolujte oprávnění složky.");
    default:
        return QT_TRANSLATE_NOOP("FileError",
                                 "neznámá chyba souboru. Zkuste to znovu, nebo zvolte jinou složku.");
    }
}

} // namespace

QString FileErrorText(QFileDevice::FileError error, int systemError) {
    // The system's reason goes first because it is more exact: a WriteError with ENOSPC tells the
    // user that the disk is full, while WriteError alone gives only the general advice.
    const char* reason = SystemReason(systemError);
    // Without a matching translation, translate returns the Czech source text itself.
    return QCoreApplication::translate("FileError", reason ? reason : QtReason(error));
}

QString FileErrorText(const QFileDevice& file, int systemError) {
    // Qt refuses a folder itself, without an errno that says so.
    if (QFileInfo(file.fileName()).isDir()) systemError = EISDIR;
    return FileErrorText(file.error(), systemError);
}
