/*
 * Gives each main-window test a fresh state. SetUp registers the object kinds and the note class,
 * and empties the program directory. It also installs hooks for file choosing, modal dialogs, help
 * topics and the printer check; each hook records what was asked and answers from the fixture's
 * fields. TearDown destroys the window first, then puts back the previous chooser and runner and
 * clears the other hooks. window() creates the window only when first needed, so a test can set
 * its answers beforehand.
 */
#include "AppFixture.h"
#include "TestSupport.h"
#include "app/ObjectKinds.h"

#include "document/ClassRegistry.h"
#include "document/PropertyFactories.h"
#include "document/TGLabelObjectFiler.h"
#include "platform/Help.h"
#include "platform/Hints.h"
#include "platform/PrinterCheck.h"
#include "platform/PrinterNudges.h"
#include "platform/ProgramDirectory.h"
#include "surface/TGBasePanel.h"
#include "surface/TGStickwellPanel32.h"

#include <QApplication>
#include <QDir>
#include <QFile>

const PropertyTable& TNoteObject::properties()
{
    // The note's Caption is stored after every property of the base control.
    static const PropertyTable table = TGGraphicControl::properties().extended(
        {props::text<TNoteObject>("Caption", &TNoteObject::Caption, &TNoteObject::SetCaption)});
    return table;
}

void AppFixture::SetUp()
{
    registerAllObjectKinds(); // as the program does before it creates the window
    ClassRegistry::instance().registerClass<TNoteObject>();
    QDir dir(sw::programDirectory());
    // Hidden is included so that dot-files left by an earlier test go too. Only files are removed;
    // subdirectories stay.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(entry);
    sw::setHintsShown(true);
    sw::setPrinterCheck([] { return true; });
    previousChooser = sw::setFileChooser([this](const sw::FileRequest& request) -> std::optional<QString> {
        fileRequests.push_back(request);
        // Each request uses up one answer, and nullopt means cancelled. For example, with the
        // answers {"a.SW", nullopt}, the first request gets a.SW, the second is cancelled, and the
        // third is cancelled because the queue is empty.
        if (fileAnswers.empty()) return std::nullopt;
        const bool chosen = fileAnswers.front().has_value();
        const QString name = chosen ? *fileAnswers.front() : QString();
        fileAnswers.pop_front();
        if (!chosen) return std::nullopt;
        return name;
    });
    previousRunner = sw::setModalRunner([this](QDialog& dialog) {
        dialogsRun << QString::fromLatin1(dialog.metaObject()->className());
        // The class name is recorded before the dialog is answered, so rejected dialogs are listed
        // too.
        return dialogRunner ? dialogRunner(dialog) : int(QDialog::Rejected);
    });
    sw::setHelpTopicHandler([this](int topic) { helpTopics.push_back(topic); });
}

void AppFixture::TearDown()
{
    // The window is destroyed while this test's hooks are still installed.
    mainWindow.reset();
    sw::setFileChooser(std::move(previousChooser));
    sw::setModalRunner(std::move(previousRunner));
    sw::setHelpTopicHandler({});
    sw::setPrinterCheck({});
    sw::setHintsShown(true);
}

QString AppFixture::home(const QString& name)
{
    return sw::programDirectory() + name;
}

void AppFixture::writeFile(const QString& path, const QByteArray& bytes)
{
    swtest::writeFileContents(path, bytes);
}

QByteArray AppFixture::readFile(const QString& path)
{
    return swtest::fileContents(path);
}

void AppFixture::writeDesign(const QString& path, const QStringList& captions, const LabelLayout& layout)
{
    TGBasePanel panel;
    // Notes are stacked 25 pixels apart from y = 5, each 60 x 18 at x = 5; the third one sits at y
    // = 55.
    int top = 5;
    for (const QString& caption : captions) {
        auto* note = new TNoteObject;
        note->SetCaption(caption);
        panel.AddObject(note, {5, top, 60, 18});
        top += 25;
    }
    TGLabelObjectFiler::SaveDesign(panel, path, layout);
}

TSWMainScreen& AppFixture::window(bool activate)
{
    if (!mainWindow) {
        mainWindow = std::make_unique<TSWMainScreen>();
        // Activation happens only on the first call; later calls return the existing window
        // whatever their argument.
        if (activate) mainWindow->FormActivate();
    }
    return *mainWindow;
}

TNoteObject* AppFixture::addNote(const QString& caption, QRect r)
{
    auto* note = new TNoteObject;
    note->SetCaption(caption);
    window().LabelPanel()->AddObject(note, r);
    // Lets any queued events run before the test inspects the window.
    QCoreApplication::processEvents();
    return note;
}

QByteArray AppFixture::designBytes() const
{
    // Needs window() to have been called first, because mainWindow is dereferenced without a
    // check.
    const TSWMainScreen& w = *mainWindow;
    return TGLabelObjectFiler::encodeDesign(w.LabelPanel()->storedComponents(), w.Layout().record());
}
