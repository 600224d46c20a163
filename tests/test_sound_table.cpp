// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundTable.h"
#include "sound/WaveInfo.h"

#include "model/GameRules.h"
#include "model/Random.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(SoundTableTest, FileNamesInTableOrder) {
    const std::vector<std::string> expected = {
        "StartRound.wav", "Výbuch1.wav", "Výbuch2.wav", "Výbuch3.wav", "Šplouch.wav", "Žbluňk.wav",
        "PodVodník.wav",  "gong.wav",    "morse.wav",   "hymnus.wav",  "alelujah.wav"};
    ASSERT_EQ(SoundFileCount, 11);
    for (int i = 0; i < SoundFileCount; ++i)
        EXPECT_EQ(SoundFiles[i], expected[i]) << i;
}

TEST(SoundTableTest, FixedEffectsTakeTheirOwnEntry) {
    const std::pair<TSoundEffect, int> table[] = {{seStartRound, 0}, {seSunk, 6},        {sePlacementTurn, 7},
                                                  {seGenerate, 8},   {seComputerWon, 9}, {seHumanWon, 10}};
    for (auto [effect, entry] : table)
        EXPECT_EQ(ChooseSoundFile(effect), entry) << int(effect);
}

struct TGroupCase {
    TSoundEffect Effect;
    int First;
    int Count;
};

class SoundGroupTest : public ::testing::TestWithParam<TGroupCase> {
  protected:
    void SetUp() override { RandomSource().Seed(20240611); }
};

TEST_P(SoundGroupTest, EveryFileOfTheGroupOccursAboutEquallyOften) {
    const TGroupCase& c = GetParam();
    const int draws = 3000;
    std::vector<int> seen(SoundFileCount, 0);
    for (int i = 0; i < draws; ++i) {
        const int entry = ChooseSoundFile(c.Effect);
        ASSERT_GE(entry, c.First);
        ASSERT_LT(entry, c.First + c.Count);
        ++seen[entry];
    }
    // Each share within 15 % of its expectation: far outside chance for a fair draw of 3000.
    const double expected = double(draws) / c.Count;
    for (int e = c.First; e < c.First + c.Count; ++e) {
        EXPECT_GT(seen[e], expected * 0.85) << SoundFiles[e];
        EXPECT_LT(seen[e], expected * 1.15) << SoundFiles[e];
    }
}

INSTANTIATE_TEST_SUITE_P(RandomGroups, SoundGroupTest,
                         ::testing::Values(TGroupCase{seHit, 1, 3}, TGroupCase{seMiss, 4, 2}));

// ---------------------------------------------------------------------------------------------
// Clip length from the WAVE header

void Put16(std::string& out, uint16_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8);
}
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}
void PutChunk(std::string& out, const char* id, const std::string& payload, uint32_t declared) {
    out.append(id, 4);
    Put32(out, declared);
    out += payload;
    if (payload.size() % 2 == 1) out += '\0';
}
void PutChunk(std::string& out, const char* id, const std::string& payload) {
    PutChunk(out, id, payload, uint32_t(payload.size()));
}

std::string FmtPayload(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    std::string fmt;
    Put16(fmt, tag);
    Put16(fmt, channels);
    Put32(fmt, rate);
    Put32(fmt, rate * channels * bits / 8); // byte rate
    Put16(fmt, uint16_t(channels * bits / 8));
    Put16(fmt, bits);
    return fmt;
}

std::string Riff(const std::string& chunks) {
    std::string out = "RIFF";
    Put32(out, uint32_t(4 + chunks.size()));
    return out + "WAVE" + chunks;
}

// 16-bit mono 8000 Hz: 16000 bytes a second.
std::string Wave(uint32_t dataBytes, const std::string& extraBeforeData = {}) {
    std::string chunks;
    PutChunk(chunks, "fmt ", FmtPayload(1, 1, 8000, 16));
    chunks += extraBeforeData;
    PutChunk(chunks, "data", std::string(dataBytes, '\x11'));
    return Riff(chunks);
}

std::optional<int64_t> Duration(const std::string& bytes) {
    return WaveDurationMs(bytes.data(), int64_t(bytes.size()));
}

TEST(WaveInfoTest, DurationIsDataBytesOverByteRate) {
    EXPECT_EQ(Duration(Wave(16000)), 1000);
    EXPECT_EQ(Duration(Wave(4000)), 250);
    EXPECT_EQ(Duration(Wave(0)), 0);
    std::string list;
    PutChunk(list, "LIST", "INFOabc"); // an odd size: the pad byte must be skipped
    EXPECT_EQ(Duration(Wave(8000, list)), 500);
}

TEST(WaveInfoTest, StereoAndExtensiblePcm) {
    std::string chunks;
    PutChunk(chunks, "fmt ", FmtPayload(1, 2, 44100, 16));
    PutChunk(chunks, "data", std::string(176400, '\0'));
    EXPECT_EQ(Duration(Riff(chunks)), 1000);

    std::string ext = FmtPayload(0xFFFE, 1, 8000, 16);
    Put16(ext, 22);
    Put16(ext, 16);
    Put32(ext, 4);
    Put16(ext, 1); // sub-format PCM, then the rest of its GUID
    ext += std::string(14, '\0');
    chunks.clear();
    PutChunk(chunks, "fmt ", ext);
    PutChunk(chunks, "data", std::string(1600, '\0'));
    EXPECT_EQ(Duration(Riff(chunks)), 100);
}

TEST(WaveInfoTest, TruncatedDataCountsOnlyTheBytesPresent) {
    std::string wave = Wave(16000);
    wave.resize(wave.size() - 8000);
    EXPECT_EQ(Duration(wave), 500);

    std::string chunks;
    PutChunk(chunks, "fmt ", FmtPayload(1, 1, 8000, 16));
    PutChunk(chunks, "data", std::string(800, '\0'), 0xFFFFFFFFu); // size of a stream never finished
    EXPECT_EQ(Duration(Riff(chunks)), 50);
}

// A format chunk as its writer states it: the byte rate is taken from the header, not worked out
// from the sample size, because compressed formats have no whole bytes per sample.
std::string FmtChunk(uint16_t tag, uint16_t channels, uint32_t rate, uint32_t byteRate, uint16_t align,
                     uint16_t bits, const std::string& extension = {}) {
    std::string fmt;
    Put16(fmt, tag);
    Put16(fmt, channels);
    Put32(fmt, rate);
    Put32(fmt, byteRate);
    Put16(fmt, align);
    Put16(fmt, bits);
    if (!extension.empty()) {
        Put16(fmt, uint16_t(extension.size()));
        fmt += extension;
    }
    std::string chunk;
    PutChunk(chunk, "fmt ", fmt);
    return chunk;
}

struct TFormatCase {
    const char* Name;
    std::string Fmt;
    uint32_t DataBytes;
    int64_t ExpectedMs;
};

TEST(WaveInfoTest, EveryFormatTakesItsLengthFromByteRateAndDataSize) {
    std::string extensibleFloat = std::string(6, '\0');
    Put16(extensibleFloat, 3); // sub-format IEEE float, then the rest of its GUID
    extensibleFloat += std::string(14, '\0');
    std::string imaExtra;
    Put16(imaExtra, 1017); // samples per block
    std::string msExtra;
    Put16(msExtra, 500); // samples per block, then seven coefficient pairs
    Put16(msExtra, 7);
    msExtra += std::string(28, '\0');
    std::string fact; // compressed files carry a sample count too; it must not be taken for data
    PutChunk(fact, "fact", std::string(4, '\x7F'));

    const std::vector<TFormatCase> cases = {
        {"Pcm16Mono", FmtChunk(1, 1, 8000, 16000, 2, 16), 16000, 1000},
        {"Pcm8Stereo", FmtChunk(1, 2, 11025, 22050, 2, 8), 5512, 249},
        {"Float32", FmtChunk(3, 1, 8000, 32000, 4, 32), 8000, 250},
        {"ExtensibleFloat", FmtChunk(0xFFFE, 2, 44100, 352800, 8, 32, extensibleFloat), 352800, 1000},
        {"ImaAdpcm", FmtChunk(0x11, 1, 22050, 11100, 512, 4, imaExtra) + fact, 22200, 2000},
        {"MsAdpcm", FmtChunk(2, 1, 22050, 11155, 256, 4, msExtra) + fact, 5577, 499},
        {"MuLaw", FmtChunk(7, 1, 8000, 8000, 1, 8), 1200, 150},
        {"UnknownTag", FmtChunk(0x1234, 1, 8000, 1000, 1, 0), 3000, 3000},
    };
    for (const TFormatCase& c : cases) {
        std::string chunks = c.Fmt;
        PutChunk(chunks, "data", std::string(c.DataBytes, '\x55'));
        const std::string wave = Riff(chunks);
        std::vector<char> buffer(wave.begin(), wave.end());
        EXPECT_EQ(WaveDurationMs(buffer.data(), int64_t(buffer.size())), c.ExpectedMs) << c.Name;
    }
}

struct THostileCase {
    std::string Name;
    std::string Bytes;
};

std::vector<THostileCase> HostileCases() {
    std::vector<THostileCase> cases;
    const std::string good = Wave(1600);
    cases.push_back({"Empty", ""});
    cases.push_back({"OnlyRiff", "RIFF"});
    cases.push_back({"NotRiff", "RIFX" + good.substr(4)});
    cases.push_back({"NotWave", good.substr(0, 8) + "AVI " + good.substr(12)});
    cases.push_back({"HeaderOnly", good.substr(0, 12)});
    for (size_t cut : {16, 20, 27, 35, 40, 43})
        cases.push_back({"CutAt" + std::to_string(cut), good.substr(0, cut)});

    std::string chunks;
    std::string zeroRate = FmtPayload(1, 1, 8000, 16);
    std::memset(zeroRate.data() + 8, 0, 4);
    PutChunk(chunks, "fmt ", zeroRate);
    PutChunk(chunks, "data", std::string(64, '\0'));
    cases.push_back({"ZeroByteRate", Riff(chunks)});

    chunks.clear();
    PutChunk(chunks, "fmt ", FmtPayload(1, 1, 8000, 16).substr(0, 10));
    PutChunk(chunks, "data", std::string(64, '\0'));
    cases.push_back({"FmtTooShort", Riff(chunks)});

    chunks.clear();
    PutChunk(chunks, "fmt ", FmtPayload(1, 1, 8000, 16).substr(0, 8), 16); // claims 16, buffer ends
    cases.push_back({"FmtClaimsMoreThanThere", Riff(chunks)});

    chunks.clear();
    PutChunk(chunks, "JUNK", "", 0xFFFFFFF0u); // would jump far beyond the buffer
    PutChunk(chunks, "fmt ", FmtPayload(1, 1, 8000, 16));
    PutChunk(chunks, "data", std::string(64, '\0'));
    cases.push_back({"HugeChunkBeforeFmt", Riff(chunks)});

    chunks.clear();
    PutChunk(chunks, "fmt ", FmtPayload(1, 1, 8000, 16));
    cases.push_back({"NoData", Riff(chunks)});

    chunks.clear();
    PutChunk(chunks, "data", std::string(64, '\0'));
    cases.push_back({"NoFmt", Riff(chunks)});
    return cases;
}

TEST(WaveInfoTest, HostileOrTruncatedHeadersGiveNothing) {
    // Each case is copied into a buffer of exactly its size, so a read past the end shows up under
    // the sanitizers.
    for (const THostileCase& c : HostileCases()) {
        std::vector<char> buffer(c.Bytes.begin(), c.Bytes.end());
        EXPECT_EQ(WaveDurationMs(buffer.data(), int64_t(buffer.size())), std::nullopt)
            << c.Name << " (" << c.Bytes.size() << " bytes)";
    }
    EXPECT_EQ(WaveDurationMs(nullptr, 0), std::nullopt);
}

TEST(WaveInfoTest, ReadsAFileAndNothingForAMissingOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromUtf8(SoundFiles[5]));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string wave = Wave(32000);
        file.write(wave.data(), qint64(wave.size()));
    }
    EXPECT_EQ(WaveDurationMs(path), 2000);
    EXPECT_EQ(WaveDurationMs(dir.filePath("chybi.wav")), std::nullopt);
}

// Bytes this process has read so far (every read call counts); -1 where the system does not say.
int64_t BytesReadByThisProcess() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar: ")) return line.mid(7).toLongLong();
    return -1;
}

// The file is read as the bytes are: the same length or nothing for every case, hostile ones
// included, since the file reader goes by the file's real size where the buffer goes by its own.
TEST(WaveInfoTest, AFileGivesWhatItsBytesGive) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zvuk.wav"));
    std::vector<THostileCase> cases = HostileCases();
    cases.push_back({"Good", Wave(32000)});
    cases.push_back({"Truncated", Wave(32000).substr(0, 1000)});
    cases.push_back({"OddChunkBeforeData", Wave(4000, std::string("LIST\x03\0\0\0abc\0", 12))});
    for (const THostileCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Bytes.data(), qint64(c.Bytes.size()));
        file.close();
        EXPECT_EQ(WaveDurationMs(path), Duration(c.Bytes));
    }
}

// A long clip costs no more than a short one: its length comes from the headers, and the samples
// (64 MiB here, a sparse file) are never read.
TEST(WaveInfoTest, ALongClipsLengthComesFromItsHeadersAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dlouhy.wav"));
    const uint32_t samples = 64u << 20;
    std::string chunks;
    PutChunk(chunks, "fmt ", FmtPayload(1, 1, 8000, 16));
    chunks += "data";
    Put32(chunks, samples);
    const std::string head = Riff(chunks);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head.data(), qint64(head.size()));
        ASSERT_TRUE(file.resize(qint64(head.size()) + samples));
    }
    const int64_t before = BytesReadByThisProcess();
    EXPECT_EQ(WaveDurationMs(path), int64_t(samples) * 1000 / 16000);
    if (before < 0) GTEST_SKIP() << "the system does not count the bytes read";
    EXPECT_LT(BytesReadByThisProcess() - before, 1 << 20);
}

} // namespace
