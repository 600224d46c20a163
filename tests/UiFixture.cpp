#include "tests/UiFixture.h"

#include "forms/UnitAboutBox.h"
#include "forms/UnitJmeno.h"
#include "forms/UnitPravidla.h"
#include "model/GameGlobals.h"
#include "model/Random.h"
#include "model/THrac.h"
#include "placement/BoardDrawing.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

void UiFixture::SetUp() {
    Dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(Dir->isValid());
    OldDir = QDir::currentPath();
    QDir::setCurrent(Dir->path());
    ResetCoreState();
    ResetPreviewState();
    SetMessageHook([this](TMessageKind kind, const QString& text) {
        Boxes.push_back({kind, text});
        if (kind != TMessageKind::Question || Answers.empty()) return true;
        const bool answer = Answers.front();
        Answers.pop_front();
        return answer;
    });
    SetFileDialogHook([this](TFileDialog& dialog) {
        if (DialogFiles.empty()) return false;
        dialog.FileName = DialogFiles.front();
        DialogFiles.pop_front();
        return !dialog.FileName.isEmpty();
    });
    if (CreateWindowInSetUp()) CreateWindow();
}

void UiFixture::CreateWindow() {
    W = new THlavni();
    W->Timer1->stop();
    AboutBox = new TAboutBox();
    PravidlaForm = new TPravidlaForm();
    JmenoForm = new TJmenoForm();
    RandomSource().Seed(12345);
    W->show();
}

void UiFixture::TearDown() {
    delete W;
    W = nullptr;
    delete JmenoForm;
    delete PravidlaForm;
    delete AboutBox;
    JmenoForm = nullptr;
    PravidlaForm = nullptr;
    AboutBox = nullptr;
    SetMessageHook(nullptr);
    SetFileDialogHook(nullptr);
    QDir::setCurrent(OldDir);
    Dir.reset();
}

QStringList UiFixture::Messages() const {
    QStringList texts;
    for (const TShownBox& box : Boxes)
        texts << box.Text;
    return texts;
}

QPushButton* UiFixture::CellButton(THrac* player, int col, int row) const {
    return player->Cells[col][row].Button;
}

void UiFixture::ClickCell(THrac* player, int col, int row, Qt::MouseButton button) {
    QTest::mouseClick(CellButton(player, col, row), button);
}

void UiFixture::MoveOnBoard(TImage* board, int x, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), board->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(board, &move);
}

void UiFixture::PressOnBoard(TImage* board, int x, int y, Qt::MouseButton button) {
    QTest::mousePress(board, button, Qt::NoModifier, QPoint(x, y));
    QTest::mouseRelease(board, button, Qt::NoModifier, QPoint(x, y));
}

void UiFixture::Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

QString UiFixture::Status() const {
    return W->SpodniListaPanels[2]->text();
}
