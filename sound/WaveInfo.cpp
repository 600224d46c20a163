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

uint16_t ReadU16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return uint16_t(b[0] | b[1] << 8);
}

} // namespace

std::optional<int64_t> WaveDurationMs(const char* data, int64_t size) {
    if (data == nullptr || size < 12) return std::nullopt;
    if (std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return std::nullopt;

    std::optional<uint32_t> byteRate;
    std::optional<int64_t> dataBytes;
    // Every chunk: 4-byte id, 4-byte little-endian size, the payload, a pad byte after an odd size.
    // Sizes come from the file, so each one is checked against what the buffer really holds.
    int64_t pos = 12;
    while (pos + 8 <= size && !(byteRate && dataBytes)) {
        const char* id = data + pos;
        const int64_t declared = ReadU32(data + pos + 4);
        const int64_t payload = pos + 8;
        const int64_t present = std::min(declared, size - payload);
        if (std::memcmp(id, "fmt ", 4) == 0 && !byteRate) {
            if (present < 16) return std::nullopt;
            // Every format states its average bytes per second, compressed ones included, so the
            // length does not depend on knowing how the samples are coded.
            byteRate = ReadU32(data + payload + 8);
        } else if (std::memcmp(id, "data", 4) == 0 && !dataBytes) {
            // A truncated file plays only the samples it has.
            dataBytes = present;
        }
        pos = payload + declared + (declared & 1);
    }
    if (!byteRate || !dataBytes || *byteRate == 0) return std::nullopt;
    return *dataBytes * 1000 / *byteRate;
}

std::optional<int64_t> WaveDurationMs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return WaveDurationMs(bytes.constData(), bytes.size());
}
