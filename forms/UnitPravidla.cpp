// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/UnitPravidla.h"

#include "forms/FormLook.h"
#include "lang/ui/Translations.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QVBoxLayout>

TPravidlaForm* PravidlaForm = nullptr;

void ShowRules(QTextEdit* view, const QString& text) {
    QTextDocument* document = view->document();
    document->clear();
    QTextCursor cursor(document);
    const QFontMetricsF metrics(view->font());
    // Table rows are indented by three blanks in the file; the table keeps that indent as a margin.
    QTextTableFormat tableFormat;
    tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    tableFormat.setBorder(0);
    tableFormat.setCellPadding(0);
    tableFormat.setCellSpacing(0);
    tableFormat.setLeftMargin(metrics.horizontalAdvance(QStringLiteral("   ")));
    tableFormat.setTopMargin(0);
    tableFormat.setBottomMargin(0);
    QTextTableCellFormat gap; // between columns
    gap.setRightPadding(metrics.horizontalAdvance(QStringLiteral("    ")));

    const QStringList lines = text.split(QLatin1Char('\n'));
    bool atEmptyBlock = true; // the document's first block, or the one after a table
    for (qsizetype i = 0; i < lines.size();) {
        if (!lines[i].contains(QLatin1Char('\t'))) {
            if (!atEmptyBlock) cursor.insertBlock();
            cursor.insertText(lines[i]);
            atEmptyBlock = false;
            ++i;
            continue;
        }
        QList<QStringList> rows;
        int columns = 0;
        for (; i < lines.size() && lines[i].contains(QLatin1Char('\t')); ++i) {
            rows << lines[i].trimmed().split(QLatin1Char('\t'));
            columns = std::max(columns, int(rows.last().size()));
        }
        if (!atEmptyBlock) cursor.insertBlock();
        QTextTable* table = cursor.insertTable(int(rows.size()), columns, tableFormat);
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < rows[row].size(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                if (column + 1 < columns) cell.setFormat(gap);
                QTextCursor inCell = cell.firstCursorPosition();
                inCell.insertText(rows[row][column].trimmed());
            }
        cursor = table->lastCursorPosition();
        cursor.movePosition(QTextCursor::NextBlock);
        atEmptyBlock = true;
    }
    view->moveCursor(QTextCursor::Start); // read from the top, after a switch of language too
}

TPravidlaForm::TPravidlaForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Pravidla hry FLOTIX"));
    setToolTip(tr("Formulář s pravidly"));
    GameWindowKeys(this);
    setFont(ClassicFont(11));
    // A sizeable window of about 548 x 549 with its frame, at its designed place.
    resize(540, 515);
    move(196, 67);

    PravidlaText = new QTextEdit(this);
    PravidlaText->setReadOnly(true);
    PravidlaText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PravidlaText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShowRules(PravidlaText, RulesText());
    // The rules in the language chosen now; the text is read again at the top.
    connect(&TTranslations::Instance(), &TTranslations::Changed, this,
            [this] { ShowRules(PravidlaText, RulesText()); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PravidlaText);
    // Closing only hides the window (no delete-on-close): it is made once and shown again.
}
