// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// Texts in files are Windows-1250. A character the code page lacks is written as '?'.
QByteArray ToCp1250(const QString& text);
QString FromCp1250(const QByteArray& bytes);
