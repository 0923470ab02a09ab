#pragma once
// The status line of a job: a pattern in which "%" and one more character stand for a value.
#include <QString>
#include <QStringList>

struct ReportStatusValues {
    QStringList lines; // "%0" .. "%9"
    int page = 0;      // "%P"
    int firstPage = 0; // "%F"
    int lastPage = 0;  // "%L"
    QString device;    // "%D"
    QString driver;    // "%R"
    QString port;      // "%T"
};

// "%%" gives "%"; letters are matched without regard to case; an unknown one shows
// "<ERROR-%X>". A "%" at the very end stays as it is.
QString expandStatusFormat(const QString& format, const ReportStatusValues& values);
