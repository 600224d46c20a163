// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be opened, read or written, in Czech, with what a person can do about it.
// The system's own text is English and says nothing of what to do, so it is never shown.
#include <QFileDevice>
#include <QString>

// The reason as a sentence that follows a colon ("… nelze zapsat: <reason>"): lower-case first, with
// its advice. `systemError` is the errno of the failed call where known (0 where not); it tells
// apart what Qt's code lumps together (a full disk, a missing permission, a read-only disk).
QString FileErrorText(QFileDevice::FileError error, int systemError = 0);
// The reason for the last failure of `file`, with the errno read right after the failed call (a
// folder in the file's place is told as such whatever the errno).
QString FileErrorText(const QFileDevice& file, int systemError);
