// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/ui/VariantDialog.h"

#include "variants/VariantGenerator.h"

#include "forms/FormLook.h"
#include "variants/VariantCheck.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A name as the window shows it: the built-in ones through the translation.
QString Shown(const QString& name) {
    return ShownVariantName(name);
}
} // namespace

// ---- The shape grid ----

TShapeGridView::TShapeGridView(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
}

QSize TShapeGridView::sizeHint() const {
    return {TShapeGrid::Side * CellPx + 1, TShapeGrid::Side * CellPx + 1};
}

QPoint TShapeGridView::CellCentre(int col, int row) const {
    return {col * CellPx + CellPx / 2, row * CellPx + CellPx / 2};
}

void TShapeGridView::Load(const TVariantShape& shape) {
    Cells.Load(shape);
    update();
}

void TShapeGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (int row = 0; row < TShapeGrid::Side; ++row)
        for (int col = 0; col < TShapeGrid::Side; ++col) {
            const QRect cell(col * CellPx, row * CellPx, CellPx, CellPx);
            if (Cells.IsSet(col, row)) painter.fillRect(cell, Qt::black);
            painter.setPen(Qt::gray);
            painter.drawRect(cell);
        }
}

void TShapeGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    if (Cells.Toggle(at.x() / CellPx, at.y() / CellPx)) {
        update();
        emit Changed();
    }
}

// ---- The dialog ----

TVariantDialog::TVariantDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Varianta hry"));
    GameWindowKeys(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    List = new QListWidget(this);
    left->addWidget(List);
    auto* listButtons = new QHBoxLayout;
    NewButton = new QPushButton(tr("Nový"), this);
    NewButton->setToolTip(tr("Nová vlastní varianta podle vybrané"));
    DeleteButton = new QPushButton(tr("Smazat"), this);
    listButtons->addWidget(NewButton);
    listButtons->addWidget(DeleteButton);
    left->addLayout(listButtons);
    top->addLayout(left);

    Editor = new QWidget(this);
    auto* editor = new QVBoxLayout(Editor);
    auto* form = new QFormLayout;
    NameEdit = new QLineEdit(Editor);
    NameEdit->setMaxLength(MaxVariantName);
    form->addRow(tr("Jméno:"), NameEdit);
    WidthBox = new QSpinBox(Editor);
    HeightBox = new QSpinBox(Editor);
    for (QSpinBox* box : {WidthBox, HeightBox})
        box->setRange(VariantMinSide, VariantMaxSide);
    form->addRow(tr("Šířka plochy:"), WidthBox);
    form->addRow(tr("Výška plochy:"), HeightBox);
    ContactBox = new QComboBox(Editor);
    ContactBox->addItems({tr("lodě se nesmějí dotýkat"), tr("lodě se smějí dotýkat rohy"),
                          tr("lodě se smějí dotýkat i boky")});
    form->addRow(tr("Dotyk lodí:"), ContactBox);
    ShotsBox = new QComboBox(Editor);
    ShotsBox->addItems(
        {tr("zásah střílí znovu"), tr("jeden výstřel za tah"), tr("salva: výstřel za každou loď")});
    form->addRow(tr("Střelba:"), ShotsBox);
    editor->addLayout(form);

    auto* kinds = new QGridLayout;
    kinds->addWidget(new QLabel(tr("Loď"), Editor), 0, 0);
    kinds->addWidget(new QLabel(tr("Počet"), Editor), 0, 1);
    kinds->addWidget(new QLabel(tr("Tvar"), Editor), 0, 2);
    for (int k = 0; k < VariantMaxShipKinds; ++k) {
        KindNames[k] = new QLineEdit(Editor);
        KindNames[k]->setMaxLength(MaxShipKindName);
        KindCounts[k] = new QSpinBox(Editor);
        KindCounts[k]->setRange(1, VariantMaxShips);
        KindShapes[k] = new QRadioButton(Editor);
        KindShapes[k]->setToolTip(tr("Kreslit tvar této lodi"));
        kinds->addWidget(KindNames[k], k + 1, 0);
        kinds->addWidget(KindCounts[k], k + 1, 1);
        kinds->addWidget(KindShapes[k], k + 1, 2);
        connect(KindNames[k], &QLineEdit::textEdited, this, [this] { Store(); });
        connect(KindCounts[k], &QSpinBox::valueChanged, this, [this] { Store(); });
        connect(KindShapes[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on) ShowKind(k);
        });
    }
    editor->addLayout(kinds);
    auto* kindButtons = new QHBoxLayout;
    AddKindButton = new QPushButton(tr("Přidat loď"), Editor);
    RemoveKindButton = new QPushButton(tr("Odebrat loď"), Editor);
    kindButtons->addWidget(AddKindButton);
    kindButtons->addWidget(RemoveKindButton);
    editor->addLayout(kindButtons);
    auto* shape = new QHBoxLayout;
    GridView = new TShapeGridView(Editor);
    shape->addWidget(GridView);
    TurnsLabel = new QLabel(Editor);
    TurnsLabel->setWordWrap(true);
    shape->addWidget(TurnsLabel, 1);
    editor->addLayout(shape);
    top->addWidget(Editor, 1);

    Problem = new QLabel(this);
    Problem->setTextFormat(Qt::PlainText); // names as typed or as read from the file
    Problem->setWordWrap(true);
    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(tr("Zrušit"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Problem, 1);
    bottom->addWidget(OkBeforeCancel(this) ? OkButton : CancelButton);
    bottom->addWidget(OkBeforeCancel(this) ? CancelButton : OkButton);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(bottom);

    connect(List, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
    connect(NewButton, &QPushButton::clicked, this, &TVariantDialog::NewVariant);
    connect(DeleteButton, &QPushButton::clicked, this, &TVariantDialog::DeleteVariant);
    connect(AddKindButton, &QPushButton::clicked, this, &TVariantDialog::AddKind);
    connect(RemoveKindButton, &QPushButton::clicked, this, &TVariantDialog::RemoveKind);
    connect(NameEdit, &QLineEdit::textEdited, this, [this] { Store(); });
    for (QSpinBox* box : {WidthBox, HeightBox})
        connect(box, &QSpinBox::valueChanged, this, [this] { Store(); });
    for (QComboBox* box : {ContactBox, ShotsBox})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { Store(); });
    connect(GridView, &TShapeGridView::Changed, this, [this] { Store(); });
    connect(OkButton, &QPushButton::clicked, this, &TVariantDialog::TryAccept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TVariantDialog::Start(const TVariantsFile& file, bool cornersMayTouch) {
    File = file;
    CornersMayTouch = cornersMayTouch;
    const QSignalBlocker blocker(List);
    List->clear();
    for (const TVariant& variant : BuiltInVariants())
        List->addItem(Shown(variant.Name));
    for (const TVariant& variant : File.Own)
        List->addItem(variant.Name);
    int row = 0;
    for (int i = 0; i < List->count(); ++i)
        if ((i < int(BuiltInVariants().size()) ? BuiltInVariants()[i].Name
                                               : File.Own[i - BuiltInVariants().size()].Name) == File.Chosen)
            row = i;
    List->setCurrentRow(row);
    ShowSelected();
}

void TVariantDialog::TryAccept() {
    // Only a fleet the generator has shown it can lay may be chosen; the proof takes up to a second.
    if (const int own = OwnIndex(); own >= 0) {
        const TVariant& variant = File.Own[size_t(own)];
        const TVariantProof proof = ProveVariantFleet(variant, ContactInForce(variant, CornersMayTouch));
        if (proof.Result != TFleetFit::Fits) {
            Problem->setText(proof.Reason);
            OkButton->setEnabled(false);
            return;
        }
    }
    accept();
}

TVariantsFile TVariantDialog::Result() const {
    TVariantsFile result = File;
    result.Chosen = Selected().Name;
    return result;
}

int TVariantDialog::OwnIndex() const {
    const int own = List->currentRow() - int(BuiltInVariants().size());
    return own >= 0 && own < int(File.Own.size()) ? own : -1;
}

const TVariant& TVariantDialog::Selected() const {
    const int own = OwnIndex();
    if (own >= 0) return File.Own[own];
    const int row = List->currentRow();
    return row >= 0 && row < int(BuiltInVariants().size()) ? BuiltInVariants()[row] : ClassicVariant();
}

void TVariantDialog::ShowSelected() {
    const TVariant& variant = Selected();
    const bool own = OwnIndex() >= 0;
    {
        const QSignalBlocker b1(NameEdit), b2(WidthBox), b3(HeightBox), b4(ContactBox), b5(ShotsBox);
        NameEdit->setText(own ? variant.Name : Shown(variant.Name));
        WidthBox->setValue(variant.Width);
        HeightBox->setValue(variant.Height);
        ContactBox->setCurrentIndex(int(ContactInForce(variant, CornersMayTouch)));
        ShotsBox->setCurrentIndex(int(variant.Shots));
        for (int k = 0; k < VariantMaxShipKinds; ++k) {
            const QSignalBlocker b6(KindNames[k]), b7(KindCounts[k]);
            const bool shown = k < int(variant.Kinds.size());
            KindNames[k]->setVisible(shown);
            KindCounts[k]->setVisible(shown);
            KindShapes[k]->setVisible(shown);
            if (!shown) continue;
            KindNames[k]->setText(own ? variant.Kinds[k].Name : Shown(variant.Kinds[k].Name));
            KindCounts[k]->setValue(variant.Kinds[k].Count);
        }
    }
    // Built-in variants are shown, not changed.
    Editor->setEnabled(own);
    DeleteButton->setEnabled(own);
    ShowKind(std::min<int>(Kind, int(variant.Kinds.size()) - 1));
}

void TVariantDialog::ShowKind(int kind) {
    Kind = std::max(kind, 0);
    {
        const QSignalBlocker blocker(KindShapes[Kind]);
        KindShapes[Kind]->setChecked(true);
    }
    const TVariant& variant = Selected();
    GridView->Load(Kind < int(variant.Kinds.size()) ? variant.Kinds[Kind].Shape : TVariantShape());
    Refresh();
}

void TVariantDialog::Store() {
    const int own = OwnIndex();
    if (own < 0) return;
    TVariant& variant = File.Own[own];
    variant.Name = NameEdit->text();
    variant.Width = WidthBox->value();
    variant.Height = HeightBox->value();
    variant.Contact = TContactRule(ContactBox->currentIndex());
    variant.Shots = TShotRule(ShotsBox->currentIndex());
    for (int k = 0; k < int(variant.Kinds.size()); ++k) {
        variant.Kinds[k].Name = KindNames[k]->text();
        variant.Kinds[k].Count = KindCounts[k]->value();
    }
    if (Kind < int(variant.Kinds.size())) variant.Kinds[Kind].Shape = GridView->Grid().Shape();
    List->item(List->currentRow())->setText(variant.Name);
    Refresh();
}

void TVariantDialog::Refresh() {
    const TShapeGrid& grid = GridView->Grid();
    const size_t turns = grid.Turns().size();
    TurnsLabel->setText(grid.IsShip() ? tr("Různé polohy lodi (otočení): %1").arg(turns) : grid.Problem());
    QString problem;
    if (const int own = OwnIndex(); own >= 0) {
        problem = OwnVariantProblem(File.Own[own]);
        for (int other = 0; other < int(File.Own.size()) && problem.isEmpty(); ++other)
            if (other != own && File.Own[other].Name.compare(File.Own[own].Name, Qt::CaseInsensitive) == 0)
                problem = tr("Variantu se jménem „%1“ už máte.").arg(File.Own[other].Name);
    }
    // Another own variant may still be faulty: the file keeps all of them or none.
    if (problem.isEmpty()) problem = VariantsFileProblem(Result());
    Problem->setText(problem);
    OkButton->setEnabled(problem.isEmpty());
    NewButton->setEnabled(int(File.Own.size()) < MaxOwnVariants);
    AddKindButton->setEnabled(int(Selected().Kinds.size()) < VariantMaxShipKinds);
    RemoveKindButton->setEnabled(Selected().Kinds.size() > 1);
}

void TVariantDialog::NewVariant() {
    TVariant variant = Selected();
    variant.Contact = ContactInForce(variant, CornersMayTouch);
    variant.ContactFromSettings = false;
    for (TShipKind& kind : variant.Kinds)
        kind.Name = Shown(kind.Name);
    // "Nová varianta", else the first "Nová varianta N" no other variant has.
    const QString base = tr("Nová varianta");
    auto taken = [this](const QString& name) {
        return !OwnVariantNameProblem(name).isEmpty() ||
               std::any_of(File.Own.begin(), File.Own.end(),
                           [&](const TVariant& v) { return v.Name.compare(name, Qt::CaseInsensitive) == 0; });
    };
    variant.Name = base;
    for (int n = 2; taken(variant.Name); ++n)
        variant.Name = QStringLiteral("%1 %2").arg(base).arg(n);
    File.Own.push_back(variant);
    List->addItem(variant.Name);
    List->setCurrentRow(List->count() - 1);
    NameEdit->setFocus();
    NameEdit->selectAll();
}

void TVariantDialog::DeleteVariant() {
    const int own = OwnIndex();
    if (own < 0) return;
    File.Own.erase(File.Own.begin() + own);
    const QSignalBlocker blocker(List);
    delete List->takeItem(List->currentRow());
    List->setCurrentRow(0);
    ShowSelected();
}

void TVariantDialog::AddKind() {
    const int own = OwnIndex();
    if (own < 0 || int(File.Own[own].Kinds.size()) >= VariantMaxShipKinds) return;
    TShipKind kind;
    kind.Name = tr("loď %1").arg(File.Own[own].Kinds.size() + 1);
    kind.Shape = NormalizedShape({{0, 0}});
    kind.Count = 1;
    File.Own[own].Kinds.push_back(kind);
    Kind = int(File.Own[own].Kinds.size()) - 1;
    ShowSelected();
}

void TVariantDialog::RemoveKind() {
    const int own = OwnIndex();
    if (own < 0 || File.Own[own].Kinds.size() <= 1) return;
    File.Own[own].Kinds.erase(File.Own[own].Kinds.begin() + Kind);
    Kind = std::min<int>(Kind, int(File.Own[own].Kinds.size()) - 1);
    ShowSelected();
}
