// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <cstdint>
#include <optional>

// Length of a WAVE clip of any format in milliseconds, from its header's byte rate and data size;
// nothing when the file is no readable WAVE. Only the headers are read, however long the clip.
std::optional<int64_t> WaveDurationMs(const QString& path);
std::optional<int64_t> WaveDurationMs(const char* data, int64_t size);
