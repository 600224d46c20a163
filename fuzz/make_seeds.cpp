// Writes the seed corpora of the fuzz targets: files the game's own writers produce, and the edge cases
// and faults of each format. Usage: fuzz_seeds <fuzz/corpus directory>
#include "layouts/Generator.h"
#include "layouts/LayoutFile.h"
#include "model/GameGlobals.h"
#include "model/Random.h"
#include "placement/EditLayout.h"
#include "settings/Config.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

QString Root;

void Write(const char* folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(Root + "/" + folder);
    QFile file(Root + "/" + folder + "/" + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

QByteArray Lines(std::initializer_list<const char*> lines, const char* end = "\r\n") {
    QByteArray out;
    for (const char* line : lines)
        out += QByteArray(line) + end;
    return out;
}

void ConfigSeeds() {
    TConfigValues start;
    start.Name1 = QStringLiteral("Hráč 1");
    start.Name2 = QStringLiteral("Hráč 2");
    const QByteArray startFile = FormatConfiguration(start);
    Write("config", "start-values.cfg", startFile);

    TConfigValues every = start;
    every.Kind1 = 1;
    every.Name1 = QStringLiteral("Počítač");
    every.Name2 = QStringLiteral("Žluťoučký kůň = ďábel");
    every.Corners = true;
    every.Reveal = 0;
    every.Sounds = every.Music = every.Hints = true;
    Write("config", "every-setting-changed.cfg", FormatConfiguration(every));

    TConfigValues demo = start;
    demo.Kind1 = demo.Kind2 = 1;
    demo.Name1 = QStringLiteral("Počítač I.");
    demo.Name2 = QStringLiteral("Počítač II.");
    demo.Reveal = 1;
    Write("config", "demonstration.cfg", FormatConfiguration(demo));

    // Line ends: LF alone is text, CR alone ends a line, no end after the last line.
    QByteArray lf = startFile;
    lf.replace("\r\n", "\n");
    Write("config", "lf-only.cfg", lf);
    QByteArray cr = startFile;
    cr.replace("\r\n", "\r");
    Write("config", "cr-only.cfg", cr);
    Write("config", "no-final-line-end.cfg", "[nastaveni]\r\nrohy=1\r\nokoli=0");
    Write("config", "cr-cr-lf-lf.cfg", "[nastaveni]\r\r\n\nrohy=1\r\n\n\r\nokoli=1\n\r");

    Write("config", "comments.cfg",
          Lines({"; a comment", " kdo=1", ";[pravy hrac]", "", "[pravy hrac]", " jmeno=skipped", "kdo=1",
                 "jmeno=Robot"}));
    Write("config", "tab-is-no-comment.cfg", Lines({"\tkdo=1"}));
    Write("config", "numbers.cfg",
          Lines({"[levy hrac]", "kdo=+1", "[pravy hrac]", "kdo=  $1", "jmeno=", "[nastaveni]", "rohy=$101",
                 "okoli=-0", "zvuky=256", "hudba=$fF", "[napoveda]", "popisky=-1"}));
    Write("config", "ignored-values.cfg",
          Lines({"[levy hrac]", "kdo=2", "rohy=1", "rohy=", "[nastaveni]", "okoli=7", "okoli=-1", "rohy=1",
                 "rohy=1", "kdo=5", "[pravy hrac]", "jmeno=a=b=c", "[napoveda]", "zvuky=x"}));
    Write("config", "keys-before-any-section.cfg", Lines({"jmeno=First", "kdo=1", "jmeno=Second"}));
    Write("config", "kind-after-name.cfg",
          Lines({"[levy hrac]", "jmeno=Lost", "kdo=1", "[pravy hrac]", "kdo=1"}));
    Write("config", "section-text-after-bracket.cfg",
          Lines({"[nastaveni] trailing", "rohy=1", "[napoveda]]", "popisky=1"}));
    // Names keep every byte: the five the code page leaves undefined, NUL, SUB, a lone LF.
    static const char names[] = "[levy hrac]\r\njmeno=\x81\x83\x88\x90\x98\x8a\xe8\x00\x1a\xff\r\n"
                                "[pravy hrac]\r\njmeno=a\nb\r\n";
    Write("config", "name-bytes.cfg", QByteArray(names, sizeof(names) - 1));

    // Each kind of fault: the reading stops at that line.
    Write("config", "error-section-capital.cfg", Lines({"[nastaveni]", "rohy=1", "[Nastaveni]", "okoli=0"}));
    Write("config", "error-section-without-bracket.cfg", Lines({"[nastaveni", "rohy=1"}));
    Write("config", "error-unknown-section.cfg", Lines({"[hra]", "kdo=1"}));
    Write("config", "error-blank-after-key.cfg", Lines({"[levy hrac]", "kdo =1"}));
    Write("config", "error-blank-after-number.cfg", Lines({"[nastaveni]", "okoli=1 ", "rohy=1"}));
    Write("config", "error-empty-number.cfg", Lines({"[nastaveni]", "rohy="}));
    Write("config", "error-no-equals.cfg", Lines({"[nastaveni]", "rohy"}));
    Write("config", "error-unknown-key.cfg", Lines({"[napoveda]", "napoveda=1"}));
    Write("config", "error-decimal-too-big.cfg", Lines({"[nastaveni]", "okoli=2147483648"}));
    Write("config", "error-hex-too-big.cfg", Lines({"[nastaveni]", "okoli=$100000000"}));
    Write("config", "error-sign-only.cfg", Lines({"[nastaveni]", "okoli=-"}));
    Write("config", "error-dollar-only.cfg", Lines({"[nastaveni]", "okoli=$"}));
    Write("config", "empty.cfg", QByteArray());
}

QByteArray BytesOf(const TLayoutFileRecord& record) {
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof(record));
}

TLayoutFileRecord GeneratedRecord(bool corners, uint64_t seed) {
    ResetCoreState();
    SetCornerTouchRule(corners);
    RandomSource().Seed(seed);
    GenerateFleet();
    return BuildLayoutRecord(EditLayout, corners);
}

void LayoutSeeds() {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        Write("layout", QStringLiteral("generated-no-contact-%1.nl").arg(seed),
              BytesOf(GeneratedRecord(false, seed)));
        Write("layout", QStringLiteral("generated-corners-%1.nl").arg(seed),
              BytesOf(GeneratedRecord(true, seed)));
    }
    const TLayoutFileRecord square = GeneratedRecord(false, 7);
    const QByteArray squareBytes = BytesOf(square);
    Write("layout", "length-287.nl", squareBytes.left(287));
    Write("layout", "length-300.nl", squareBytes + QByteArray(12, '\0'));
    // Bytes after the record are never read by the loader; here they are the hands of the player
    // (pairs: move, cell) picking ships up, turning them and putting them down again.
    Write("layout", "with-hand-moves.nl",
          squareBytes +
              QByteArray("\x03\x00\x03\x14\x03\x2d\x02\x37\x01\x37\x01\x63\x04\x00\x00\x00\x01\x55", 18));

    TLayoutFileRecord flagged = square;
    flagged.CornerFlag = 1;
    Write("layout", "corner-flag-1.nl", BytesOf(flagged));
    flagged.CornerFlag = 0xA5;
    Write("layout", "corner-flag-a5.nl", BytesOf(flagged));

    TLayoutFileRecord count9 = square;
    count9.Slots[10].Shape.CellCount = 9;
    Write("layout", "cell-count-9.nl", BytesOf(count9));
    TLayoutFileRecord count0 = square;
    count0.Slots[10].Shape.CellCount = 0;
    Write("layout", "cell-count-0.nl", BytesOf(count0));
    TLayoutFileRecord offBoard = square;
    offBoard.Slots[10].Anchor = {10, 3};
    Write("layout", "anchor-off-board.nl", BytesOf(offBoard));
    TLayoutFileRecord farOff = square;
    farOff.Slots[0].Anchor = {250, 250};
    Write("layout", "anchor-far-off-board.nl", BytesOf(farOff));
    TLayoutFileRecord overlap = square;
    overlap.Slots[10] = overlap.Slots[9];
    Write("layout", "two-ships-on-one-cell.nl", BytesOf(overlap));

    // Records the loader once took over: more ships of a type than the fleet has, and zone counts that
    // let a ship picked up by hand be put down on another (the moves after the record do that).
    TLayoutFileRecord submarines;
    for (int k = 0; k < 6; ++k)
        submarines.Slots[k] = {PONORKA, {uint8_t(2 * k % 10), uint8_t(2 * k / 10 * 2)}};
    for (int k = 0; k < 6; ++k)
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
                const int c = submarines.Slots[k].Anchor.Col + dc, r = submarines.Slots[k].Anchor.Row + dr;
                if (CellOnBoard(c, r)) ++submarines.ZoneCounts[c][r];
            }
    Write("layout", "regression-six-submarines.nl", BytesOf(submarines));
    TLayoutFileRecord zeroZones = square;
    std::memset(zeroZones.ZoneCounts, 0, sizeof(zeroZones.ZoneCounts));
    const TPlacedShip& last = square.Slots[10];
    const TPlacedShip& first = square.Slots[0];
    const char moves[] = {3, char(10 * last.Anchor.Col + last.Anchor.Row), 1,
                          char(10 * first.Anchor.Col + first.Anchor.Row)};
    Write("layout", "regression-zone-counts-zeroed.nl",
          BytesOf(zeroZones) + QByteArray(moves, sizeof(moves)));

    TLayoutFileRecord empty;
    Write("layout", "all-slots-empty.nl", BytesOf(empty));
    Write("layout", "all-bytes-ff.nl", QByteArray(288, '\xff'));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus directory>\n");
        return 2;
    }
    Root = QString::fromLocal8Bit(argv[1]);
    ConfigSeeds();
    LayoutSeeds();
    return 0;
}
