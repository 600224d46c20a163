// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window side of the language: the game's translator, Qt's own translation of its dialogs, the
// switch that re-reads every text shown, and the item "Jazyk / Language" at the end of a menu.
#include "lang/Language.h"

#include <QObject>

class QAction;
class QMenu;
class QTranslator;

class TTranslations : public QObject {
    Q_OBJECT
  public:
    // The one set of translators of the application, made on first use (an application must exist).
    static TTranslations& Instance();

    // Shows the game in `language` from now on: installs the translators, then gives every widget
    // and menu item the text of the new language at once and emits Changed. With qtDialogs, Qt's
    // own dialogs and buttons follow as well (the program; the tests keep Qt's built-in texts).
    void Use(TLanguage language, bool qtDialogs = true);
    TLanguage Language() const { return Current; }
    // How a number is shown to the player now: the language's conventions (NumberLocale).
    QLocale Numbers() const { return NumberLocale(Current); }
    // Use with Qt's dialogs as they are now.
    void SwitchTo(TLanguage language) { Use(language, QtDialogs); }

    // The text as written in the code behind a text shown now, and its context; false when the text
    // came from no translation (a name, a number) or from Qt's own.
    bool SourceOf(const QString& shown, QByteArray& context, QByteArray& source) const;

  signals:
    // After a switch: windows that compose texts (a name with a number) build them again.
    void Changed();

  private:
    TTranslations();
    class TRecorder;
    TRecorder* Recorder;
    QTranslator* QtTranslator;
    TLanguage Current = TLanguage::Czech;
    bool QtDialogs = false;
    bool Installed = false;
};

// The names the game gives its players (Hráč 1, Počítač, ...) are written to the game's files in
// Czech whatever the language shown, so that the files keep their bytes and a player's totals do
// not split in two with a switch; names typed stay as typed.
QString NameToKeep(const QString& shown);
QString NameToShow(const QString& kept);
// A name the game gave, in either language, in the language shown now; any other name as it is.
QString GivenNameNow(const QString& name);

// The rules text in the language shown now (a resource file per language).
QString RulesText();

// "Jazyk / Language" at the end of `menu`, after a separator: switches between Czech and English at
// once and keeps the choice in flotix2.cfg at once (the file's other settings stay as saved).
QAction* AddLanguageItem(QMenu* menu);
