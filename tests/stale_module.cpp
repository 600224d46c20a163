// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A module as an older or newer build of the game would leave it: every entry point by its name, but
// another version, or none at all. The program must refuse it before calling anything else; the entry
// points here would abort the test if they were ever called.
#include <QtGlobal>
#include <cstdlib>

#ifdef STALE_MODULE_VERSION
extern "C" Q_DECL_EXPORT int FlotixModuleVersion() {
    return STALE_MODULE_VERSION;
}
#endif

extern "C" Q_DECL_EXPORT void* FlotixCreateMediaBackend() {
    std::abort();
}
extern "C" Q_DECL_EXPORT void* FlotixCreateNetTransport(const void*, const void*) {
    std::abort();
}
extern "C" Q_DECL_EXPORT void FlotixLocalAddresses(void*) {
    std::abort();
}
