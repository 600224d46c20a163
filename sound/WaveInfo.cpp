// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/WaveInfo.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace {

uint32_t ReadU32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

// The chunks of a RIFF WAVE of `size` bytes, read through `read(pos, count, out)`, which fills `out`
// with `count` bytes from `pos` or returns false. Only chunk headers and the format's byte rate are
// read, never the samples, so a long clip costs no more than a short one.
template <class F> std::optional<int64_t> DurationOf(int64_t size, F&& read) {
    char head[16];
    if (size < 12 || !read(0, 12, head)) return std::nullopt;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return std::nullopt;

    std::optional<uint32_t> byteRate;
    std::optional<int64_t> dataBytes;
    // Every chunk: 4-byte id, 4-byte little-endian size, the payload, a pad byte after an odd size.
    // Sizes come from the file, so each one is checked against what the file really holds.
    int64_t pos = 12;
    while (pos + 8 <= size && !(byteRate && dataBytes)) {
        if (!read(pos, 8, head)) return std::nullopt;
        const int64_t declared = ReadU32(head + 4);
        const int64_t payload = pos + 8;
        const int64_t present = std::min(declared, size - payload);
        if (std::memcmp(head, "fmt ", 4) == 0 && !byteRate) {
            if (present < 16 || !read(payload, 16, head)) return std::nullopt;
            // Every format states its average bytes per second, compressed ones included, so the
            // length does not depend on knowing how the samples are coded.
            byteRate = ReadU32(head + 8);
        } else if (std::memcmp(head, "data", 4) == 0 && !dataBytes) {
            // A truncated file plays only the samples it has.
            dataBytes = present;
        }
        pos = payload + declared + (declared & 1);
    }
    if (!byteRate || !dataBytes || *byteRate == 0) return std::nullopt;
    return *dataBytes * 1000 / *byteRate;
}

} // namespace

std::optional<int64_t> WaveDurationMs(const char* data, int64_t size) {
    if (data == nullptr) return std::nullopt;
    return DurationOf(size, [&](int64_t pos, int64_t count, char* out) {
        if (pos + count > size) return false;
        std::memcpy(out, data + pos, size_t(count));
        return true;
    });
}

std::optional<int64_t> WaveDurationMs(const QString& path) {
    QFile file(path);
    // Unbuffered: each header is a small read of its own, not a block of samples read ahead.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
    return DurationOf(file.size(), [&](int64_t pos, int64_t count, char* out) {
        return file.seek(pos) && file.read(out, count) == count;
    });
}
