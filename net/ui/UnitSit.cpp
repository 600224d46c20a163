// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/ui/UnitSit.h"

#include "forms/FormLook.h"
#include "net/LocalGames.h"
#include "net/ui/NetGame.h"
#include "net/Protocol.h"
#include "variants/Variant.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
TSitFormHook SitFormHook;

QSpinBox* PortBox() {
    auto* box = new QSpinBox;
    box->setRange(0, 65535);
    box->setValue(NetDefaultPort);
    return box;
}
} // namespace

void SetSitFormHook(TSitFormHook hook) {
    SitFormHook = std::move(hook);
}

bool ExecuteSitForm(TSitForm& form) {
    // A copy runs, so the hook may set another while it answers (a host hook that joins from a
    // second window does).
    if (const TSitFormHook hook = SitFormHook) return hook(form);
    return form.exec() == QDialog::Accepted;
}

TSitForm::TSitForm(TNetGame* game, QWidget* parent) : QDialog(parent), Game(game) {
    setWindowTitle(tr("Hra po síti"));
    GameWindowKeys(this);
    Tabs = new QTabWidget;

    auto* host = new QWidget;
    auto* hostForm = new QFormLayout(host);
    HostPort = PortBox();
    Addresses = new QLabel(LocalAddresses().join(QStringLiteral(", ")));
    Addresses->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Addresses->setWordWrap(true);
    CodeLabel = new QLabel(QStringLiteral("—"));
    CodeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    HostButton = new QPushButton(tr("&Založit hru"));
    hostForm->addRow(tr("Port:"), HostPort);
    hostForm->addRow(tr("Adresy tohoto počítače:"), Addresses);
    hostForm->addRow(tr("Kód hry:"), CodeLabel);
    hostForm->addRow(HostButton);
    Tabs->addTab(host, tr("Založit hru"));

    auto* join = new QWidget;
    auto* joinForm = new QFormLayout(join);
    JoinAddress = new QLineEdit(QStringLiteral("127.0.0.1"));
    JoinPort = PortBox();
    JoinCode = new QLineEdit;
    JoinCode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{6}")), JoinCode));
    JoinCode->setPlaceholderText(tr("6 číslic"));
    JoinButton = new QPushButton(tr("&Připojit se"));
    joinForm->addRow(tr("Adresa:"), JoinAddress);
    joinForm->addRow(tr("Port:"), JoinPort);
    joinForm->addRow(tr("Kód hry:"), JoinCode);
    joinForm->addRow(JoinButton);
    FoundGames = new QListWidget;
    FoundGames->setSelectionMode(QAbstractItemView::SingleSelection);
    FoundGames->setWordWrap(true);
    FoundGames->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    FoundGames->setFixedHeight(fontMetrics().height() * 8);
    FoundState = new QLabel;
    FoundState->setWordWrap(true);
    joinForm->addRow(new QLabel(tr("Hry v místní síti:")));
    joinForm->addRow(FoundGames);
    joinForm->addRow(FoundState);
    Tabs->addTab(join, tr("Připojit se"));

    State = new QLabel;
    State->setWordWrap(true);
    CancelButton = new QPushButton(tr("Zrušit"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    layout->addWidget(State);
    layout->addLayout(buttons);
    // The state may quote the system or the peer: never read as markup.
    for (QLabel* label : {Addresses, CodeLabel, State, FoundState})
        label->setTextFormat(Qt::PlainText);
    // The dialog grows with the state text instead of squeezing the addresses.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(HostButton, &QPushButton::clicked, this, &TSitForm::HostButtonClick);
    connect(JoinButton, &QPushButton::clicked, this, &TSitForm::JoinButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TSitForm::reject);
    connect(FoundGames, &QListWidget::itemClicked, this, &TSitForm::FoundGameChosen);
    connect(FoundGames, &QListWidget::itemActivated, this, &TSitForm::FoundGameChosen);
    // The network is asked only once someone wants to join.
    connect(Tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (Tabs->widget(index) == FoundGames->parentWidget()) StartBrowsing();
    });
    connect(Game, &TNetGame::Established, this, &QDialog::accept);
    connect(Game, &TNetGame::ConnectFailed, this, [this](const QString& reason) {
        Failure = reason;
        QDialog::reject();
    });
}

// While the connection is being made the choices are fixed; the code and the addresses stay readable.
void TSitForm::Waiting(const QString& text) {
    State->setText(text);
    for (QWidget* control : std::initializer_list<QWidget*>{Tabs->tabBar(), HostPort, HostButton, JoinAddress,
                                                            JoinPort, JoinCode, JoinButton, FoundGames})
        control->setEnabled(false);
}

void TSitForm::StartBrowsing() {
    if (Browser) return;
    Browser = new TGameBrowser(this);
    connect(Browser, &TGameBrowser::Changed, this, &TSitForm::ShowFoundGames);
    ShowFoundGames();
}

void TSitForm::ShowFoundGames() {
    const QByteArray chosen = FoundGames->currentItem()
                                  ? FoundGames->currentItem()->data(Qt::UserRole).toByteArray()
                                  : QByteArray();
    FoundGames->clear();
    // Item views never read their text as markup: what the network said shows as it is.
    for (const TFoundGame& game : Browser->Games()) {
        const QString variant =
            game.Variant.isEmpty() ? tr("neznámá varianta") : ShownVariantName(game.Variant);
        QString text =
            QStringLiteral("%1 · %2 · %3:%4").arg(game.HostName, variant, game.Address).arg(game.Port);
        auto* item = new QListWidgetItem;
        item->setData(Qt::UserRole, game.Key);
        if (!game.Problem.isEmpty()) {
            text += u'\n' + game.Problem;
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            item->setToolTip(game.Problem);
        }
        item->setText(text);
        FoundGames->addItem(item);
        if (game.Key == chosen) FoundGames->setCurrentItem(item);
    }
    if (!Browser->Problem().isEmpty())
        FoundState->setText(Browser->Problem());
    else if (Browser->Games().empty())
        FoundState->setText(tr("V místní síti zatím žádná hra není."));
    else
        FoundState->setText(tr("Vyberte hru, adresa a port se vyplní."));
}

void TSitForm::FoundGameChosen(QListWidgetItem* item) {
    if (!item || !Browser || !(item->flags() & Qt::ItemIsEnabled)) return;
    const QByteArray key = item->data(Qt::UserRole).toByteArray();
    for (const TFoundGame& game : Browser->Games()) {
        if (game.Key != key) continue;
        JoinAddress->setText(game.Address);
        JoinPort->setValue(game.Port);
        if (game.CodeNeeded) JoinCode->setFocus();
        return;
    }
}

void TSitForm::HostButtonClick() {
    if (!Game->Host(quint16(HostPort->value()))) {
        State->setText(Game->Error());
        return;
    }
    CodeLabel->setText(QStringLiteral("%1").arg(Game->GameCode(), 6, 10, QLatin1Char('0')));
    Waiting(tr("Hra je založena na portu %1. Čekám na soupeře …").arg(Game->Port()));
}

void TSitForm::JoinButtonClick() {
    const QString code = JoinCode->text().trimmed();
    if (code.size() != 6) {
        State->setText(tr("Kód hry má 6 číslic."));
        return;
    }
    if (JoinAddress->text().trimmed().isEmpty()) {
        State->setText(tr("Není vyplněná adresa."));
        return;
    }
    Game->Join(JoinAddress->text().trimmed(), quint16(JoinPort->value()), code.toUInt());
    Waiting(tr("Připojuji se …"));
}

void TSitForm::reject() {
    Cancelled = true;
    Game->Cancel();
    QDialog::reject();
}
