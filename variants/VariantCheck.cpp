// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/VariantCheck.h"

#include "settings/CodePage.h"

#include <QCoreApplication>

namespace {

bool CharactersStorable(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0) ||
            c.category() == QChar::Other_Format)
            return false;
    return FromCp1250(ToCp1250(text)) == text;
}

bool SpaceAtAnEnd(const QString& text) {
    return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

// A shape that NormalizedShape could have made: cells in the 9 × 9 square, sorted, no cell twice,
// touching the top and the left edge.
bool ShapeWellFormed(const TVariantShape& shape) {
    if (shape.Count < 1 || shape.Count > VariantMaxShapeCells) return false;
    std::vector<TShapeCell> cells;
    for (int i = 0; i < shape.Count; ++i) {
        const TShapeCell cell = shape.Cells[i];
        if (cell.Col < 0 || cell.Row < 0 || cell.Col >= VariantMaxShapeCells ||
            cell.Row >= VariantMaxShapeCells)
            return false;
        cells.push_back(cell);
    }
    return NormalizedShape(cells) == shape;
}

} // namespace

bool VariantTextStorable(const QString& text, int maxLength) {
    return !text.isEmpty() && text.size() <= maxLength && !SpaceAtAnEnd(text) && CharactersStorable(text);
}

QString ShapeProblem(const TVariantShape& shape) {
    if (shape.Count < 1 || shape.Count > VariantMaxShapeCells)
        return QCoreApplication::translate("VariantCheck", "Loď musí mít 1 až %1 políček.")
            .arg(VariantMaxShapeCells);
    if (!ShapeWellFormed(shape)) return QCoreApplication::translate("VariantCheck", "Tvar lodi je chybný.");
    if (!ShapeConnected(shape))
        return QCoreApplication::translate("VariantCheck", "Políčka lodi musí souviset stranami.");
    return {};
}

QString VariantProblem(const TVariant& variant) {
    if (variant.Name.trimmed().isEmpty())
        return QCoreApplication::translate("VariantCheck", "Varianta nemá jméno.");
    if (variant.Name.size() > MaxVariantName)
        return QCoreApplication::translate("VariantCheck", "Jméno varianty je delší než %1 znaků.")
            .arg(MaxVariantName);
    if (SpaceAtAnEnd(variant.Name))
        return QCoreApplication::translate("VariantCheck", "Jméno varianty začíná nebo končí mezerou.");
    if (!CharactersStorable(variant.Name))
        return QCoreApplication::translate("VariantCheck",
                                           "Jméno varianty obsahuje znak, který nelze uložit.");
    if (variant.Width < VariantMinSide || variant.Width > VariantMaxSide)
        return QCoreApplication::translate("VariantCheck", "Šířka hrací plochy musí být %1 až %2 políček.")
            .arg(VariantMinSide)
            .arg(VariantMaxSide);
    if (variant.Height < VariantMinSide || variant.Height > VariantMaxSide)
        return QCoreApplication::translate("VariantCheck", "Výška hrací plochy musí být %1 až %2 políček.")
            .arg(VariantMinSide)
            .arg(VariantMaxSide);
    if (uint8_t(variant.Contact) > uint8_t(TContactRule::SidesMayTouch))
        return QCoreApplication::translate("VariantCheck", "Pravidlo dotyku lodí je neznámé.");
    if (uint8_t(variant.Shots) > uint8_t(TShotRule::Salvo))
        return QCoreApplication::translate("VariantCheck", "Pravidlo střelby je neznámé.");
    if (variant.Kinds.empty() || variant.Kinds.size() > size_t(VariantMaxShipKinds))
        return QCoreApplication::translate("VariantCheck", "Flotila musí mít 1 až %1 druhů lodí.")
            .arg(VariantMaxShipKinds);

    for (size_t k = 0; k < variant.Kinds.size(); ++k) {
        const TShipKind& kind = variant.Kinds[k];
        const int number = int(k) + 1;
        // A name that cannot be shown safely is told by its number.
        if (kind.Name.trimmed().isEmpty())
            return QCoreApplication::translate("VariantCheck", "Druh lodi č. %1 nemá jméno.").arg(number);
        if (kind.Name.size() > MaxShipKindName)
            return QCoreApplication::translate("VariantCheck",
                                               "Jméno druhu lodi č. %1 je delší než %2 znaků.")
                .arg(number)
                .arg(MaxShipKindName);
        if (SpaceAtAnEnd(kind.Name))
            return QCoreApplication::translate("VariantCheck",
                                               "Jméno druhu lodi č. %1 začíná nebo končí mezerou.")
                .arg(number);
        if (!CharactersStorable(kind.Name))
            return QCoreApplication::translate("VariantCheck",
                                               "Jméno druhu lodi č. %1 obsahuje znak, který nelze uložit.")
                .arg(number);
        for (size_t other = 0; other < k; ++other)
            if (variant.Kinds[other].Name.compare(kind.Name, Qt::CaseInsensitive) == 0)
                return QCoreApplication::translate("VariantCheck", "Loď „%1“ je ve flotile dvakrát.")
                    .arg(kind.Name);
        if (kind.Count < 1)
            return QCoreApplication::translate("VariantCheck", "Loď „%1“ musí být ve flotile aspoň jednou.")
                .arg(kind.Name);
        if (kind.Count > VariantMaxShips)
            return QCoreApplication::translate("VariantCheck", "Flotila smí mít nejvýš %1 lodí.")
                .arg(VariantMaxShips);
        if (kind.Shape.Count < 1 || kind.Shape.Count > VariantMaxShapeCells)
            return QCoreApplication::translate("VariantCheck", "Loď „%1“ musí mít 1 až %2 políček.")
                .arg(kind.Name)
                .arg(VariantMaxShapeCells);
        if (!ShapeWellFormed(kind.Shape))
            return QCoreApplication::translate("VariantCheck", "Tvar lodi „%1“ je chybný.").arg(kind.Name);
        if (!ShapeConnected(kind.Shape))
            return QCoreApplication::translate("VariantCheck", "Loď „%1“ nemá souvislý tvar.").arg(kind.Name);
    }
    // Each count is at most 30 here, so the sums cannot overflow.
    if (variant.ShipCount() > VariantMaxShips)
        return QCoreApplication::translate("VariantCheck", "Flotila má %1 lodí, smí mít nejvýš %2.")
            .arg(variant.ShipCount())
            .arg(VariantMaxShips);
    // Only the first sieve: whether the fleet can really be laid is the generator's question.
    const int board = variant.Width * variant.Height;
    if (variant.CellCount() > board)
        return QCoreApplication::translate("VariantCheck",
                                           "Lodě zabírají %1 políček, hrací plocha jich má jen %2.")
            .arg(variant.CellCount())
            .arg(board);
    return {};
}

QString OwnVariantNameProblem(const QString& name) {
    if (name.trimmed().isEmpty()) return QCoreApplication::translate("VariantCheck", "Varianta nemá jméno.");
    if (name.size() > MaxVariantName)
        return QCoreApplication::translate("VariantCheck", "Jméno varianty je delší než %1 znaků.")
            .arg(MaxVariantName);
    if (SpaceAtAnEnd(name))
        return QCoreApplication::translate("VariantCheck", "Jméno varianty začíná nebo končí mezerou.");
    if (!CharactersStorable(name))
        return QCoreApplication::translate("VariantCheck",
                                           "Jméno varianty obsahuje znak, který nelze uložit.");
    for (const TVariant& builtIn : BuiltInVariants()) {
        const QByteArray source = builtIn.Name.toUtf8();
        const QString shown = QCoreApplication::translate("Variant", source.constData());
        if (name.compare(builtIn.Name, Qt::CaseInsensitive) == 0 ||
            name.compare(shown, Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("VariantCheck",
                                               "Jméno „%1“ má vestavěná varianta, zvolte jiné.")
                .arg(name);
    }
    return {};
}

QString OwnVariantProblem(const TVariant& variant) {
    QString problem = OwnVariantNameProblem(variant.Name);
    if (problem.isEmpty()) problem = VariantProblem(variant);
    if (problem.isEmpty() && variant.ContactFromSettings)
        problem =
            QCoreApplication::translate("VariantCheck", "Varianta „%1“ nemá vlastní pravidlo dotyku lodí.")
                .arg(variant.Name);
    return problem;
}
