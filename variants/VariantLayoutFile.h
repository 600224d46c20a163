// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout file of a variant other than the classic one (whose layout stays the 288-byte record):
// UTF-8 text a person can read, naming its variant and carrying the rules a layout depends on, so a
// layout made for another variant, or for another form of a variant of the same name, is refused.
//
//   FLOTIX rozmisteni varianty
//   verze=1
//   varianta=Lodě v řadě
//   deska=10x10
//   dotyk=boky                        (zadny, rohy or boky)
//   druh=1;#####;letadlová loď        (count; shape, rows split by '/'; name) for each kind in order
//   lod=1;0;B7                        (kind from 1; turn from 0; the top-left cell of the turn)
//
// Lines starting with ';' are comments (the writer adds a picture of the board); empty lines are
// skipped; lines end with LF or CR LF.
#include "variants/VariantBoard.h"

#include <QByteArray>
#include <QString>

// The suffix and the file dialogs' filter of these files (the classic one is "nl").
inline constexpr char VariantLayoutSuffix[] = "nlv";
extern const char* const VariantLayoutFilter; // through QCoreApplication::translate("TFileDialog", …)

// Nothing bigger is one: a full fleet's text is a few kilobytes.
constexpr qsizetype VariantLayoutMaxBytes = 64 * 1024;

QByteArray FormatVariantLayout(const TVariant& variant, TContactRule contact, const TVariantLayout& layout);
// Reads the text as a layout of the variant under the contact rule in force. Empty on success (with
// `layout` filled); otherwise a Czech sentence saying why, and `layout` untouched: not such a file, a
// damaged one (with the line), another variant ("Toto rozmístění patří k variantě „…“."; the name is
// the file's, to be shown as plain text), another form of this variant, another contact rule, or a
// fleet VariantLayoutProblem refuses under `rules`.
QString ReadVariantLayout(const QByteArray& bytes, const TVariant& variant, TContactRule contact,
                          TVariantLayoutRules rules, TVariantLayout& layout);

// Writes the file whole or not at all; throws EInOutError with a Czech reason when it cannot.
void WriteVariantLayoutFile(const QString& path, const TVariant& variant, TContactRule contact,
                            const TVariantLayout& layout);
// Reads and checks the file as ReadVariantLayout does; a file that cannot be read gives its reason.
QString ReadVariantLayoutFile(const QString& path, const TVariant& variant, TContactRule contact,
                              TVariantLayoutRules rules, TVariantLayout& layout);
