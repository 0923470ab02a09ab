/*
 * Stores the recovery copy as a QDataStream of a magic number, a format version, the file name,
 * the zoom, the layout encoded as an empty design, and the design bytes. read rejects a copy whose
 * header, stream status or zoom is off. It then decodes both byte blocks into a host that keeps
 * nothing, so a copy is returned only if it decodes fully.
 */
#include "RecoveryFile.h"

#include "document/ComponentHost.h"
#include "document/TGLabelObjectFiler.h"
#include "platform/ProgramDirectory.h"
#include "platform/RegularFile.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {
constexpr quint32 Magic = 0x53575243; // "SWRC"
constexpr quint16 Version = 1;
} // namespace

QString RecoveryFile::path()
{
    return sw::programDirectory() + QStringLiteral("Recovery.swr");
}

bool RecoveryFile::write(const QString& fileName, const DesignSnapshot& design)
{
    // QSaveFile writes to a temporary file and replaces the old copy only on commit, so a failed
    // write leaves the previous copy in place.
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly)) return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_4);
    // The layout goes as an empty design, so reading it needs no objects.
    out << Magic << Version << fileName << design.zoom << TGLabelObjectFiler::encodeDesign({}, design.layout)
        << design.bytes;
    return out.status() == QDataStream::Ok && file.commit();
}

std::optional<RecoveryFile::Contents> RecoveryFile::read()
{
    const auto file = sw::RegularFile::read(path(), TGLabelObjectFiler::MaxFileSize);
    if (!file.ok()) return std::nullopt;
    QDataStream in(file.bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint16 version = 0;
    Contents c;
    QByteArray layoutBytes;
    in >> magic >> version;
    if (magic != Magic || version != Version) return std::nullopt;
    in >> c.fileName >> c.design.zoom >> layoutBytes >> c.design.bytes;
    // The zoom must lie strictly between 0 and 10; a NaN fails both comparisons, so it is rejected
    // as well.
    if (in.status() != QDataStream::Ok || !(c.design.zoom > 0.0f && c.design.zoom < 10.0f))
        return std::nullopt;
    try {
        // Read through once without keeping anything, so a damaged copy is never offered.
        class Discard : public ComponentHost {
        public:
            QList<StoredComponent*> storedComponents() const override { return {}; }
            void adoptComponents(std::vector<std::unique_ptr<StoredComponent>>) override {}
        } host;
        TGLabelObjectFiler::decodeDesign(layoutBytes, host, c.design.layout);
        LabelLayout unused;
        TGLabelObjectFiler::decodeDesign(c.design.bytes, host, unused);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return c;
}

void RecoveryFile::remove()
{
    QFile::remove(path());
}

bool RecoveryFile::exists()
{
    return QFile::exists(path());
}
