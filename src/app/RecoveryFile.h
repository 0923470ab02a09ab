#pragma once
// The automatic recovery copy of a changed, unsaved design, kept in the program directory while
// the program runs and removed when the design is saved, discarded or closed normally. Finding it
// at start-up means the last run ended without closing. It holds the file name the design had
// (empty for a new one) and the design's snapshot.
#include "DesignSnapshot.h"

#include <QString>
#include <optional>

class RecoveryFile {
public:
    struct Contents {
        QString fileName;
        DesignSnapshot design;
    };

    // Program directory + "Recovery.swr".
    static QString path();
    // Written through a temporary file; returns false when it could not be written.
    static bool write(const QString& fileName, const DesignSnapshot& design);
    // Nothing when there is no recovery copy or it is damaged (a damaged one is not offered).
    static std::optional<Contents> read();
    static void remove();
    static bool exists();
};
