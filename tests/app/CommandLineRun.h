#pragma once
// Runs the program's command line in this process and keeps what it printed.
#include <QString>
#include <QStringList>

struct Outcome {
    int code; // -1 when the arguments were for the window
    QString out, err;
};

Outcome run(const QStringList& args);
