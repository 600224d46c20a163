// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include "model/Abort.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QToolTip>
#include <QWidget>
#include <exception>

namespace {
QString Title;
TMessageBoxHook MessageHook;
TFileDialogHook FileDialogHook;
bool HourglassOn = false;
const char* const TagProperty = "flotixTag";
const char* const GroupProperty = "flotixGroupIndex";
const char* const HintsProperty = "flotixShowHints";
} // namespace

int Tag(const QObject* object) {
    return object ? object->property(TagProperty).toInt() : 0;
}
void SetTag(QObject* object, int tag) {
    object->setProperty(TagProperty, tag);
}
int GroupIndex(const QObject* object) {
    return object ? object->property(GroupProperty).toInt() : 0;
}
void SetGroupIndex(QObject* object, int group) {
    object->setProperty(GroupProperty, group);
}

QString ApplicationTitle() {
    return Title;
}
void SetApplicationTitle(const QString& title) {
    Title = title;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    Dispatch([&] { result = QApplication::notify(receiver, event); });
    return result;
}

bool Dispatch(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const EAbort&) {
        // The silent abort: the event simply ends here.
    } catch (const std::exception& e) {
        ShowErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowErrorBox(QCoreApplication::translate("Platform", "Neznámá chyba"));
    }
    return false;
}

namespace {
const char* const WhyDisabledProperty = "flotixWhyDisabled";

class THintSwitch : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            auto* help = static_cast<QHelpEvent*>(event);
            // A menu shows no hints of its items, but a greyed item says why it is greyed.
            if (auto* menu = qobject_cast<QMenu*>(widget)) {
                QAction* item = menu->actionAt(help->pos());
                const QString why = item && !item->isEnabled() ? WhyDisabled(item) : QString();
                if (!why.isEmpty() && ShowHints(OwnerWindow(menu)))
                    QToolTip::showText(help->globalPos(), why, menu, menu->actionGeometry(item));
                else
                    QToolTip::hideText();
                return true;
            }
            if (!ShowHints(widget->window())) return true; // swallowed: hints are off for this window
            if (const QString why = WhyDisabled(widget); !why.isEmpty() && !widget->isEnabled()) {
                QToolTip::showText(help->globalPos(), why, widget);
                return true;
            }
        }
        return false;
    }
};
} // namespace

void SetWhyDisabled(QObject* itemOrControl, const QString& why) {
    itemOrControl->setProperty(WhyDisabledProperty, why.isEmpty() ? QVariant() : QVariant(why));
}

QString WhyDisabled(const QObject* itemOrControl) {
    return itemOrControl->property(WhyDisabledProperty).toString();
}

QWidget* OwnerWindow(QWidget* widget) {
    while (qobject_cast<QMenu*>(widget) && widget->parentWidget())
        widget = widget->parentWidget();
    return widget->window();
}

void SetShowHints(QWidget* window, bool on) {
    window->setProperty(HintsProperty, on);
}
bool ShowHints(const QWidget* window) {
    return window && window->property(HintsProperty).toBool();
}

void InstallHintSwitch() {
    static QPointer<THintSwitch> hintSwitch;
    if (!hintSwitch && qApp) {
        hintSwitch = new THintSwitch(qApp);
        qApp->installEventFilter(hintSwitch);
    }
}

void SetHourglassCursor() {
    if (HourglassOn) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    HourglassOn = true;
}

void SetDefaultCursor() {
    if (!HourglassOn) return;
    QApplication::restoreOverrideCursor();
    HourglassOn = false;
}

void SetMessageHook(TMessageHook hook) {
    if (!hook) {
        MessageHook = nullptr;
        return;
    }
    MessageHook = [hook = std::move(hook)](const TMessageBox& box) { return hook(box.Kind, box.Text); };
}

void SetMessageBoxHook(TMessageBoxHook hook) {
    MessageHook = std::move(hook);
}

// Boxes centre over the active window, or over the main window when none is active yet.
static QWidget* BoxParent() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits("QMainWindow")) return widget;
    return nullptr;
}

static bool ShowBox(TMessageKind kind, const QString& text, bool cancelByDefault = false) {
    if (MessageHook) return MessageHook({kind, text, cancelByDefault});
    QMessageBox box(kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    ApplicationTitle(), text,
                    kind == TMessageKind::Question ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    BoxParent());
    // Texts quote names, files and the peer: markup in them is shown as typed, never obeyed.
    box.setTextFormat(Qt::PlainText);
    if (cancelByDefault) box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void ShowMessage(const QString& text) {
    ShowBox(TMessageKind::Message, text);
}
bool AskQuestion(const QString& text) {
    return ShowBox(TMessageKind::Question, text);
}
bool AskRiskyQuestion(const QString& text) {
    return ShowBox(TMessageKind::Question, text, true);
}
void ShowErrorBox(const QString& text) {
    ShowBox(TMessageKind::Error, text);
}

void SetFileDialogHook(TFileDialogHook hook) {
    FileDialogHook = std::move(hook);
}

bool TFileDialog::Execute(QWidget* parent) {
    if (FileDialogHook) return FileDialogHook(*this);
    // "text (*.x)|*.x|..." pairs: the text is what the person reads, the patterns what is matched.
    // Qt matches the patterns in a filter's parentheses, so each filter carries the pair's own
    // patterns, with "*.*" (every file, as the text means it) as "*": here "*.*" would hide every
    // name without a dot.
    // Filter holds the text as written in the code; it is read in the language shown now.
    QStringList parts = QCoreApplication::translate("TFileDialog", Filter.toUtf8().constData()).split('|');
    QStringList texts, filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
        QString text = parts[i];
        const qsizetype open = text.lastIndexOf('(');
        const QString name = (open > 0 && text.endsWith(')') ? text.left(open) : text).trimmed();
        texts << text;
        filters << name + QStringLiteral(" (") + patterns.join(' ') + ')';
    }
    QFileDialog dialog(parent, QString(), InitialDir, filters.join(QStringLiteral(";;")));
    // The list of filters still reads as written.
    if (auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < texts.size() && i < combo->count(); ++i)
            combo->setItemText(i, texts[i]);
    dialog.setAcceptMode(Kind == Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // the open dialog does not insist that the file exists
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Qt would add the default extension to every name without a dot, also to a file that is there
    // under that name: on open only a name that is not there gets it.
    if (Kind == Save) dialog.setDefaultSuffix(DefaultExt);
    if (!FileName.isEmpty()) dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    FileName = dialog.selectedFiles().first();
    const QFileInfo chosen(FileName);
    if (Kind == Open && !DefaultExt.isEmpty() && !chosen.exists() && !chosen.fileName().contains('.'))
        FileName += '.' + DefaultExt;
    return true;
}
