// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration fuzz target judges the reader by a model of the window's menus. Here the model meets
// the real window: every seed file, read at start-up, leaves the window with exactly the model's
// settings, and a faulty file is rewritten from them.
#include "fuzz/MenuSettings.h"
#include "tests/UiFixture.h"

#include "placement/ui/THrac.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

namespace {

const QString SeedDir = QStringLiteral(FLOTIX_SOURCE_DIR "/fuzz/corpus/config");

QStringList Seeds() {
    return QDir(SeedDir).entryList(QDir::Files, QDir::Name);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MenuModelAgainstWindow : public UiFixture, public ::testing::WithParamInterface<QString> {
  protected:
    bool CreateWindowInSetUp() const override { return false; }
};

TEST_P(MenuModelAgainstWindow, StartUpEndsWithTheModelsSettings) {
    const QByteArray content = ReadAll(SeedDir + "/" + GetParam());
    // With every sound file present the sound item keeps what the file says.
    const QDir sounds(QStringLiteral(FLOTIX_SOURCE_DIR "/resources/sounds"));
    for (const QString& wav : sounds.entryList({QStringLiteral("*.wav")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(sounds.filePath(wav), PathIn(wav)));
    {
        QFile file(PathIn(QString::fromLatin1(ConfigFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    TMenuSettings model;
    const bool wellFormed = ApplyConfiguration(content, model);

    CreateWindow();
    EXPECT_TRUE(Boxes.empty());
    const THrac* players[2] = {W->Player1, W->Player2};
    const QLabel* labels[2] = {W->LabelHrac1, W->LabelHrac2};
    const QAction* kindItems[2][2] = {{W->Clovek1, W->Pocitac1}, {W->Clovek2, W->Pocitac2}};
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(int(players[side]->Kind), model.Kind[side]) << "side " << side + 1;
        EXPECT_EQ(players[side]->Name, model.Name[side]) << "side " << side + 1;
        EXPECT_EQ(labels[side]->text(), model.Name[side]) << "side " << side + 1;
        EXPECT_TRUE(kindItems[side][model.Kind[side]]->isChecked()) << "side " << side + 1;
    }
    EXPECT_EQ(W->Game->Demo(), model.Demo);
    EXPECT_EQ(W->DotekRohy1->isChecked(), model.Corners);
    EXPECT_EQ(W->Game->Rules().CornersMayTouch, model.Rules.CornersMayTouch);
    EXPECT_EQ(W->Game->Rules().Reveal, model.Rules.Reveal);
    const QAction* revealItems[3] = {W->Vubec1, W->JenOznacit1, W->Uplne1};
    EXPECT_TRUE(revealItems[model.Reveal]->isChecked());
    EXPECT_EQ(W->Zvuky1->isChecked(), model.Sounds);
    EXPECT_EQ(W->Hudba1->isChecked(), model.Music);
    EXPECT_EQ(W->Popisky1->isChecked(), model.Hints);
    EXPECT_EQ(ShowHints(W), model.Hints);

    // A good file stays as it was; a faulty one is replaced by the settings read up to the fault.
    const QByteArray after = ReadAll(PathIn(QString::fromLatin1(ConfigFileName)));
    EXPECT_EQ(after, wellFormed ? content : FormatConfiguration(model.Values()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MenuModelAgainstWindow, ::testing::ValuesIn(Seeds()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             QString name = info.param;
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")),
                                          QStringLiteral("_"));
                             return name.toStdString();
                         });

} // namespace
