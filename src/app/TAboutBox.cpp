/*
 * Builds the About dialog. It holds a picture, the program name in bold at twice the default point
 * size, the build line, the version text and a purpose line, with an Ok button that accepts the
 * dialog. The labels and the button get object names, so they can be looked up by name.
 */
#include "TAboutBox.h"

#include "ProgramInfo.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Stickwell"));

    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setPixmap(QIcon(QStringLiteral(":/glyphs/stickwell.svg")).pixmap(QSize(96, 96)));
    picture->setAlignment(Qt::AlignTop);

    auto* name = new QLabel(QStringLiteral("Stickwell"));
    QFont big = name->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    name->setFont(big);
    auto* build = new QLabel(BuildLine());
    build->setObjectName(QStringLiteral("BuildLabel"));
    versionLabel = new QLabel(QStringLiteral("Version ") + ProgramInfo::versionText());
    versionLabel->setObjectName(QStringLiteral("Version"));
    auto* purpose = new QLabel(QStringLiteral("Design and print sheets of labels and cards."));

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(build);
    texts->addWidget(versionLabel);
    texts->addSpacing(8);
    texts->addWidget(purpose);
    texts->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(texts);

    okButton = new QPushButton(QStringLiteral("Ok"));
    okButton->setObjectName(QStringLiteral("OKButton"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->addLayout(top);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    // The dialog keeps its natural height and is at least 380 pixels wide; its size is then fixed,
    // so it cannot be resized.
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

QString TAboutBox::BuildLine()
{
    // sizeof(void*) * 8 is the pointer width in bits; for example, 8-byte pointers give 64.
    return QStringLiteral("Stickwell for Linux, %1-bit version").arg(int(sizeof(void*) * 8));
}
