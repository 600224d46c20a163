// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of the configuration file a first start leaves behind (Windows-1250, CR LF); the left
// name can be replaced to see one line change.
#include <QByteArray>

inline QByteArray StartFile(const QByteArray& leftName = "Hr\xE1\xE8 1") {
    return "; konfiguracni soubor hry FLOTIX\r\n"
           "; komentar zacina strednikem (;) nebo mezerou\r\n"
           "\r\n"
           "[levy hrac]\r\n"
           "kdo=0\r\n"
           "jmeno=" +
           leftName +
           "\r\n"
           "\r\n"
           "[pravy hrac]\r\n"
           "kdo=0\r\n"
           "jmeno=Hr\xE1\xE8 2\r\n"
           "\r\n"
           "[nastaveni]\r\n"
           "rohy=0\r\n"
           "okoli=2\r\n"
           "zvuky=0\r\n"
           "hudba=0\r\n"
           "\r\n"
           "[napoveda]\r\n"
           "popisky=0\r\n"
           "\r\n";
}
