#include "app/Platform.h"

#include "model/Abort.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <exception>

namespace {
QString Title;
TMessageHook MessageHook;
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
        ShowErrorBox(QStringLiteral("Neznámá chyba"));
    }
    return false;
}

namespace {
class THintSwitch : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (!ShowHints(widget->window())) return true; // swallowed: hints are off for this window
        }
        return false;
    }
};
} // namespace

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
    MessageHook = std::move(hook);
}

// Boxes centre over the active window, or over the main window when none is active yet.
static QWidget* BoxParent() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits("QMainWindow")) return widget;
    return nullptr;
}

static bool ShowBox(TMessageKind kind, const QString& text) {
    if (MessageHook) return MessageHook(kind, text);
    QMessageBox box(kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    ApplicationTitle(), text,
                    kind == TMessageKind::Question ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    BoxParent());
    return box.exec() == QMessageBox::Ok;
}

void ShowMessage(const QString& text) {
    ShowBox(TMessageKind::Message, text);
}
bool AskQuestion(const QString& text) {
    return ShowBox(TMessageKind::Question, text);
}
void ShowErrorBox(const QString& text) {
    ShowBox(TMessageKind::Error, text);
}

void SetFileDialogHook(TFileDialogHook hook) {
    FileDialogHook = std::move(hook);
}

bool TFileDialog::Execute(QWidget* parent) {
    if (FileDialogHook) return FileDialogHook(*this);
    // "text (*.x)|*.x|..." pairs become Qt's "text (*.x);;..." filters.
    QStringList parts = Filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i];
    QFileDialog dialog(parent, QString(), InitialDir, filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(Kind == Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // the open dialog does not insist that the file exists
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(DefaultExt);
    if (!FileName.isEmpty()) dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    FileName = dialog.selectedFiles().first();
    return true;
}
