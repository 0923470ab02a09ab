#pragma once
// The application object. An exception that reaches the event loop is shown in the error box
// with its message, and the program goes on (the general error report).
#include <QApplication>

namespace sw {

class StickwellApplication : public QApplication {
public:
    StickwellApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace sw
