// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Damaged copies of a good file's text, made the same way on every run: a few edits each (a byte
// changed, a byte put in, the text cut short), the bytes put in drawn from the ones a reader splits on.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

template <std::size_t N, class F>
void ForEachMutation(const QByteArray& original, const char (&inserts)[N], uint32_t seed, int rounds,
                     F&& check) {
    uint32_t state = seed;
    auto next = [&state](uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    for (int round = 0; round < rounds; ++round) {
        QByteArray text = original;
        for (int edits = 1 + int(next(3)); edits > 0 && !text.isEmpty(); --edits) {
            const qsizetype at = next(uint32_t(text.size()));
            switch (next(3)) {
            case 0:
                text[at] = inserts[next(N)];
                break;
            case 1:
                text.insert(at, inserts[next(N)]);
                break;
            default:
                text.truncate(at);
            }
        }
        check(text);
    }
}
