// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the game's texts: Czech (the texts as written in the code) or English. Which one
// follows the system's locale unless the player chose one; the choice lives in flotix2.cfg.
#include <QLocale>
#include <QString>
#include <functional>

enum class TLanguage { Czech, English };

// What the player chose; System (the default) follows the locale. The numbers are the file's values.
enum class TLanguageChoice { System = 0, Czech = 1, English = 2 };

// The locale's language as gettext reads it: the first entry of LANGUAGE (unless the locale is C),
// else LC_ALL, LC_MESSAGES, LANG, the first that is set. Czech for "cs...", English for anything
// else, unset included. `env` reads a variable ("" when unset).
using TEnvironment = std::function<QString(const char* name)>;
TLanguage SystemLanguage(const TEnvironment& env);
TLanguage SystemLanguage(); // the process environment

TLanguage LanguageOf(TLanguageChoice choice, TLanguage system);
// The choice that shows `language` from now on, whatever the locale says.
TLanguageChoice ChoiceOf(TLanguage language);
// "cs" or "en": the suffix of the translation files.
QString LanguageCode(TLanguage language);
// The conventions numbers are shown with in the language: "12,5" in Czech, "12.5" in English.
QLocale NumberLocale(TLanguage language);

// The choice read from flotix2.cfg at start and changed by the language switch; the settings file
// writes it back.
TLanguageChoice CurrentLanguageChoice();
void SetCurrentLanguageChoice(TLanguageChoice choice);
