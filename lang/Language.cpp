// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/Language.h"

#include <QtGlobal>

namespace {
TLanguageChoice Current = TLanguageChoice::System;

TLanguage FromLocaleName(const QString& name) {
    return name.startsWith(QLatin1String("cs")) ? TLanguage::Czech : TLanguage::English;
}
} // namespace

TLanguage SystemLanguage(const TEnvironment& env) {
    // The locale that sets the messages' language; LANGUAGE is a list that gettext ignores under C.
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = env(name);
        if (!locale.isEmpty()) break;
    }
    const bool plainC = locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX");
    const QString list = env("LANGUAGE");
    if (!plainC && !list.isEmpty()) {
        const QString first = list.section(QLatin1Char(':'), 0, 0, QString::SectionSkipEmpty);
        if (!first.isEmpty()) return FromLocaleName(first);
    }
    return FromLocaleName(locale);
}

TLanguage SystemLanguage() {
    return SystemLanguage([](const char* name) { return qEnvironmentVariable(name); });
}

TLanguage LanguageOf(TLanguageChoice choice, TLanguage system) {
    switch (choice) {
    case TLanguageChoice::Czech:
        return TLanguage::Czech;
    case TLanguageChoice::English:
        return TLanguage::English;
    case TLanguageChoice::System:
        break;
    }
    return system;
}

TLanguageChoice ChoiceOf(TLanguage language) {
    return language == TLanguage::Czech ? TLanguageChoice::Czech : TLanguageChoice::English;
}

QLocale NumberLocale(TLanguage language) {
    return language == TLanguage::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                          : QLocale(QLocale::Czech, QLocale::CzechRepublic);
}

QString LanguageCode(TLanguage language) {
    return language == TLanguage::Czech ? QStringLiteral("cs") : QStringLiteral("en");
}

TLanguageChoice CurrentLanguageChoice() {
    return Current;
}

void SetCurrentLanguageChoice(TLanguageChoice choice) {
    Current = choice;
}
