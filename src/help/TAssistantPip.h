#pragma once
// The quick-tips assistant of the main window: the questions and answers, and the window that
// shows them beside the main window ("Quick tips"). The topics stream as the form stored them: a
// list of the questions then the answers, after their count less one.
#include "AssistantTopics.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class StreamReader;
class StreamWriter;
class TAssistantPipForm;
class QWidget;

class TAssistantPip : public QObject {
    Q_OBJECT
public:
    explicit TAssistantPip(QWidget* mainWindow);

    QString Caption() const { return caption; }
    void SetCaption(const QString& value) { caption = value; }
    const sw::AssistantTopics& Topics() const { return topics; }
    void SetTopics(const sw::AssistantTopics& value) { topics = value; }

    // Written only when there is a question; reading empties the lists first.
    void WriteTopics(StreamWriter& writer) const;
    void ReadTopics(StreamReader& reader);

    // Creates the window the first time, refills it, puts it beside the main window and shows it.
    void Show();
    TAssistantPipForm* Form() const { return form; }

    // The window's place: its middle on the main window's right edge, level with the top of the
    // main window's client area, and kept on the screen.
    static QPoint Placement(const QRect& mainFrame, int clientTop, QSize assistant, QSize screen);

private:
    QWidget* mainWindow;
    QString caption = QStringLiteral("Quick Tips");
    sw::AssistantTopics topics;
    TAssistantPipForm* form = nullptr;
};
