// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Platform.h"
#include "lang/Translations.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Widget tests run without a display server.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    SetApplicationTitle(QStringLiteral("FLOTIX"));
    // Czech whatever the machine's locale, and Qt's dialogs with their built-in texts.
    TTranslations::Instance().Use(TLanguage::Czech, false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
