/*
 * Holds the quick-tips caption and question-and-answer lists for the main window, streams them,
 * and shows them through a TAssistantPipForm created on the first Show and reused afterwards.
 * Placement is a pure calculation, so the position can be worked out without a window.
 */
#include "TAssistantPip.h"

#include "TAssistantPipForm.h"
#include "document/StreamReader.h"
#include "document/StreamWriter.h"

#include <QScreen>
#include <QWidget>

TAssistantPip::TAssistantPip(QWidget* mainWindow) : QObject(mainWindow), mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("AssistantPip1"));
}

void TAssistantPip::WriteTopics(StreamWriter& writer) const
{
    if (topics.questions.isEmpty()) return;
    writer.writeListBegin();
    // Three questions are written as 2, then the three questions, then three answers, with an
    // empty text for any missing answer.
    writer.writeInteger(int32_t(topics.questions.size() - 1));
    for (const QString& q : topics.questions)
        writer.writeText(q);
    for (int i = 0; i < topics.questions.size(); ++i)
        writer.writeText(i < topics.answers.size() ? topics.answers[i] : QString());
    writer.writeListEnd();
}

void TAssistantPip::ReadTopics(StreamReader& reader)
{
    topics = {};
    reader.expectListBegin();
    const int32_t count = reader.readInteger() + 1; // a damaged count runs into the reader's end
    sw::AssistantTopics read;
    for (int32_t i = 0; i < count; ++i)
        read.questions << reader.readText();
    for (int32_t i = 0; i < count; ++i)
        read.answers << reader.readText();
    reader.expectListEnd();
    // The lists are built apart and assigned only after the closing list marker has been read.
    topics = read;
}

QPoint TAssistantPip::Placement(const QRect& mainFrame, int clientTop, QSize assistant, QSize screen)
{
    // Example: frame left 100 and width 800 with a 228-wide window give 100 + 800 - 114 = 786; on
    // a 900-wide screen 786 + 228 passes 900, so left becomes 672.
    int left = mainFrame.left() + mainFrame.width() - assistant.width() / 2;
    if (left + assistant.width() > screen.width()) left = screen.width() - assistant.width();
    int top = clientTop;
    if (top + assistant.height() > screen.height()) top = screen.height() - assistant.height();
    return {left, top};
}

void TAssistantPip::Show()
{
    if (!form) form = new TAssistantPipForm(mainWindow);
    form->SetTitle(caption);
    form->SetTopics(topics.questions, topics.answers);
    form->ShowTopicPage(1);
    const QScreen* screen = mainWindow->screen();
    // Without a screen the placement assumes 1024 by 768.
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    // The client top is the main window's inner top-left mapped to screen coordinates.
    form->move(Placement(mainWindow->frameGeometry(), mainWindow->mapToGlobal(QPoint(0, 0)).y(), form->size(),
                         screenSize));
    form->show();
    form->raise();
}
