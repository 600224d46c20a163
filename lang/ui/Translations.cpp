// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/ui/Translations.h"

#include "platform/Platform.h"
#include "model/Abort.h"
#include "stats/StatsSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>

// Asks the game's translation for English and remembers, for every text it hands out, the text as
// written in the code behind it: a switch of language then finds the source of each text shown.
class TTranslations::TRecorder : public QTranslator {
  public:
    bool English = false;
    QTranslator Loaded;
    struct TSource {
        QByteArray Context, Source;
    };
    mutable QHash<QString, TSource> Seen;

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        // Qt's own contexts start with Q; their texts are Qt's translation's business.
        if (!context || !source || context[0] == 'Q') return QString();
        const QString out = English ? Loaded.translate(context, source, disambiguation, n) : QString();
        if (n < 0) {
            const QString shown = out.isEmpty() ? QString::fromUtf8(source) : out;
            if (!shown.isEmpty()) Seen.insert(shown, {QByteArray(context), QByteArray(source)});
        }
        return out;
    }
    bool isEmpty() const override { return false; }
};

TTranslations& TTranslations::Instance() {
    static TTranslations* instance = new TTranslations();
    return *instance;
}

TTranslations::TTranslations()
    : QObject(QCoreApplication::instance()), Recorder(new TRecorder()), QtTranslator(new QTranslator(this)) {
    Recorder->setParent(this); // all go with the application
}

bool TTranslations::SourceOf(const QString& shown, QByteArray& context, QByteArray& source) const {
    const auto found = Recorder->Seen.constFind(shown);
    if (found == Recorder->Seen.constEnd()) return false;
    context = found->Context;
    source = found->Source;
    return true;
}

namespace {
// Every text of every widget and menu item that came from a translation, read again.
void ReadTextsAgain(const TTranslations& translations) {
    const auto again = [&](const QString& shown, const std::function<void(const QString&)>& set) {
        QByteArray context, source;
        if (shown.isEmpty() || !translations.SourceOf(shown, context, source)) return;
        const QString text = QCoreApplication::translate(context.constData(), source.constData());
        if (text != shown) set(text);
    };
    QSet<QAction*> actions;
    for (QWidget* w : QApplication::allWidgets()) {
        again(w->windowTitle(), [w](const QString& t) { w->setWindowTitle(t); });
        again(w->toolTip(), [w](const QString& t) { w->setToolTip(t); });
        again(WhyDisabled(w), [w](const QString& t) { SetWhyDisabled(w, t); });
        if (auto* label = qobject_cast<QLabel*>(w))
            again(label->text(), [label](const QString& t) { label->setText(t); });
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            again(button->text(), [button](const QString& t) { button->setText(t); });
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            again(edit->placeholderText(), [edit](const QString& t) { edit->setPlaceholderText(t); });
        if (auto* menu = qobject_cast<QMenu*>(w)) actions.insert(menu->menuAction());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                again(tabs->tabText(i), [tabs, i](const QString& t) { tabs->setTabText(i, t); });
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int i = 0; i < table->columnCount(); ++i)
                if (QTableWidgetItem* item = table->horizontalHeaderItem(i))
                    again(item->text(), [item](const QString& t) { item->setText(t); });
        for (QAction* a : w->actions())
            actions.insert(a);
        w->update();
    }
    for (QAction* a : actions) {
        // A tooltip never set reads as the item's text; it follows the text by itself.
        const bool ownHint = a->toolTip() != QString(a->text()).remove(QLatin1Char('&'));
        again(a->text(), [a](const QString& t) { a->setText(t); });
        if (ownHint) again(a->toolTip(), [a](const QString& t) { a->setToolTip(t); });
        again(WhyDisabled(a), [a](const QString& t) { SetWhyDisabled(a, t); });
    }
}
} // namespace

void TTranslations::Use(TLanguage language, bool qtDialogs) {
    const bool switching = Installed && (language != Current || qtDialogs != QtDialogs);
    Current = language;
    QtDialogs = qtDialogs;
    Recorder->English =
        language == TLanguage::English &&
        (!Recorder->Loaded.isEmpty() || Recorder->Loaded.load(QStringLiteral(":/i18n/flotix_en.qm")));
    QCoreApplication::removeTranslator(QtTranslator);
    // Qt speaks English by itself; Czech needs its translation.
    if (qtDialogs && language == TLanguage::Czech &&
        QtTranslator->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(QtTranslator);
    // Installed last, asked first.
    QCoreApplication::removeTranslator(Recorder);
    QCoreApplication::installTranslator(Recorder);
    Installed = true;
    if (!switching) return;
    ReadTextsAgain(*this);
    emit Changed();
}

namespace {
// The names the main window gives its players, as written in its code.
const char* const GivenNames[] = {"Hráč 1", "Hráč 2", "Počítač", "Počítač I.", "Počítač II."};
} // namespace

QString NameToKeep(const QString& shown) {
    for (const char* given : GivenNames)
        if (shown == QCoreApplication::translate("THlavni", given)) return QString::fromUtf8(given);
    return shown;
}

QString GivenNameNow(const QString& name) {
    QByteArray context, source;
    if (!TTranslations::Instance().SourceOf(name, context, source)) return name;
    for (const char* given : GivenNames)
        if (source == given) return QCoreApplication::translate("THlavni", given);
    return name;
}

QString NameToShow(const QString& kept) {
    for (const char* given : GivenNames)
        if (kept == QString::fromUtf8(given)) return QCoreApplication::translate("THlavni", given);
    return kept;
}

QString RulesText() {
    QFile rules(TTranslations::Instance().Language() == TLanguage::English
                    ? QStringLiteral(":/rules-en.txt")
                    : QStringLiteral(":/pravidla.txt"));
    return rules.open(QIODevice::ReadOnly) ? QString::fromUtf8(rules.readAll()) : QString();
}

namespace {
// Keeps the choice in flotix2.cfg: the file as it stands with the language changed. A file that
// cannot be read as settings gets the defaults beside the choice, as "Ulož nastavení" would write.
void SaveChoice(TLanguageChoice choice) {
    const QString path = QString::fromLatin1(StatsSettingsFileName);
    TStatsSettings settings;
    ReadStatsSettingsFile(path, settings);
    settings.Language = int(choice);
    WriteStatsSettingsFile(path, settings);
}
} // namespace

QAction* AddLanguageItem(QMenu* menu) {
    menu->addSeparator()->setObjectName(QStringLiteral("N8"));
    // The same words in both languages: whoever cannot read the one finds the other.
    QAction* item = menu->addAction(QStringLiteral("Jazyk / Language"));
    item->setObjectName(QStringLiteral("Jazyk1"));
    item->setToolTip(QStringLiteral("Čeština / English"));
    QObject::connect(item, &QAction::triggered, item, [] {
        Dispatch([] {
            TTranslations& translations = TTranslations::Instance();
            const TLanguage next =
                translations.Language() == TLanguage::Czech ? TLanguage::English : TLanguage::Czech;
            translations.SwitchTo(next);
            SetCurrentLanguageChoice(ChoiceOf(next));
            try {
                SaveChoice(ChoiceOf(next));
            } catch (const EInOutError& error) {
                ShowMessage(QCoreApplication::translate("TTranslations", "Volbu jazyka nelze uložit.") +
                            QLatin1Char('\n') + QString::fromStdString(error.what()));
            }
        });
    });
    return item;
}
