#pragma once
// Shared set-up of the main-window tests: an empty program directory, recorded messages, file
// dialogs and modal dialogs answered by the test, help requests recorded, a printer present, and
// a small label object kind ("TNoteObject") to put on designs.
#include "app/TSWMainScreen.h"
#include "platform/FileChooser.h"
#include "platform/ModalRunner.h"
#include "platform/ScopedMessageRecorder.h"
#include "surface/TGGraphicControl.h"

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

class TNoteObject : public TGGraphicControl {
    Q_OBJECT
public:
    using TGGraphicControl::TGGraphicControl;
    static const PropertyTable& properties();
    const PropertyTable& storedProperties() const override { return properties(); }
    QString Caption() const { return caption; }
    void SetCaption(const QString& c)
    {
        caption = c;
        NotifyChanged();
    }

private:
    QString caption;
};

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Program directory + name.
    static QString home(const QString& name);
    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);
    // A label file with the given captions as note objects, at zoom 1.
    static void writeDesign(const QString& path, const QStringList& captions, const LabelLayout& layout = {});

    // A window after creation and (unless told otherwise) its first activation.
    TSWMainScreen& window(bool activate = true);
    TNoteObject* addNote(const QString& caption, QRect r = {10, 10, 80, 20});
    // The bytes of the design on the panel, as the label file would hold them at this zoom.
    QByteArray designBytes() const;

    sw::ScopedMessageRecorder messages;
    // Answers of the open and save dialogs, in order (nothing = cancelled); the requests made.
    std::deque<std::optional<QString>> fileAnswers;
    std::vector<sw::FileRequest> fileRequests;
    // Runs instead of QDialog::exec; Rejected when unset. The dialogs run are recorded by class.
    std::function<int(QDialog&)> dialogRunner;
    QStringList dialogsRun;
    std::vector<int> helpTopics;

private:
    std::unique_ptr<TSWMainScreen> mainWindow;
    sw::FileChooser previousChooser;
    sw::ModalRunner previousRunner;
};
