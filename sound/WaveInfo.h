#pragma once
#include <QString>
#include <cstdint>
#include <optional>

// Length of a PCM WAVE clip in milliseconds, from its header; nothing when the file is no readable WAVE.
std::optional<int64_t> WaveDurationMs(const QString& path);
std::optional<int64_t> WaveDurationMs(const char* data, int64_t size);
