#include "platform/StickwellApplication.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    sw::StickwellApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Stickwell"));
    window.show();
    return app.exec();
}
