/*
 * Serialises label objects as a list of component records, for a design followed by a layout list,
 * and reads them back by staging new objects that reach the panel only after the whole stream
 * parses. Saving runs encodeDesign or encodeObjects into writeFile; loading runs readFile into
 * decodeDesign or decodeObjects. There ObjectListReader creates each object through the class
 * registry and renames it against the panel's existing names, and adopt transfers ownership.
 * CloneObject reuses the same encode and decode in memory.
 */
#include "TGLabelObjectFiler.h"

#include "ClassRegistry.h"
#include "ComponentHost.h"
#include "LayoutRecord.h"
#include "StoredComponent.h"
#include "StreamError.h"
#include "StreamReader.h"
#include "StreamWriter.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

namespace {

using Staged = std::vector<std::unique_ptr<StoredComponent>>;

// Each record is self-contained: its own signature, class and object names, each stored property,
// then one End for properties and one for the empty child list, the order readComponent expects.
void writeComponent(StreamWriter& out, const StoredComponent& object)
{
    out.writeSignature();
    out.writeName(object.streamClassName());
    out.writeName(object.objectName().toLatin1());
    for (const auto& property : object.storedProperties().all())
        property->write(object, out);
    out.writeListEnd(); // properties
    out.writeListEnd(); // children: label objects have none
}

void writeObjectList(StreamWriter& out, const QList<StoredComponent*>& objects)
{
    out.writeListBegin();
    for (const StoredComponent* object : objects)
        writeComponent(out, *object);
    out.writeListEnd();
}

void writeHeader(StreamWriter& out, const LabelLayout& layout)
{
    out.writeListBegin();
    LayoutRecord::write(out, layout);
    out.writeListEnd();
}

// Mirrors writeHeader: one list holding the layout record.
LabelLayout readHeader(StreamReader& in)
{
    in.expectListBegin();
    LabelLayout layout = LayoutRecord::read(in);
    in.expectListEnd();
    return layout;
}

// Reads one object list into objects that belong to nobody yet; the caller hands them to the panel
// only when everything it needed was read.
class ObjectListReader {
public:
    // Names already on the panel are collected once; freshName adds each name it hands out, so new
    // names avoid both.
    ObjectListReader(StreamReader& in, const ComponentHost& host, bool paste) : in(in), paste(paste)
    {
        for (const StoredComponent* c : host.storedComponents())
            takenNames.insert(c->objectName());
    }

    Staged read()
    {
        Staged objects;
        in.expectListBegin();
        while (!in.endOfList())
            objects.push_back(readComponent());
        // endLoading is called only once the whole list has parsed.
        for (auto& object : objects)
            object->endLoading();
        return objects;
    }

private:
    std::unique_ptr<StoredComponent> readComponent()
    {
        in.readSignature();
        in.skipPrefix();
        const QByteArray className = in.readName();
        const QByteArray storedName = in.readName();
        // The prefix was skipped before the names; an unregistered class name throws with the
        // user's message.
        auto object = ClassRegistry::instance().create(className);
        if (!object)
            throw StreamError(QStringLiteral("Class %1 not found").arg(QString::fromLatin1(className)));
        object->beginLoading();
        object->setStoredName(QString::fromLatin1(storedName));
        // The name from the file is kept as the stored name, while the object's own name is
        // replaced by a fresh one.
        object->setObjectName(freshName(object->storedName()));
        while (!in.endOfList())
            readProperty(*object);
        // The second End closes the child list; anything else there is rejected as an invalid
        // format.
        if (!in.endOfList()) throw StreamError::invalidFormat(); // label objects have no children
        // Pasted objects are offset by 15 in each direction.
        if (paste) object->offsetBy(TGLabelObjectFiler::PasteOffset, TGLabelObjectFiler::PasteOffset);
        return object;
    }

    void readProperty(StoredComponent& object)
    {
        const QByteArray name = in.readName();
        const PropertyDescriptor* property = object.storedProperties().find(name);
        if (!property) throw StreamError(QStringLiteral("Property does not exist"));
        property->read(object, name, in);
    }

    // Every object read is named "Component" and the smallest free number up to 1000; the stored
    // name is kept only when all of those are taken.
    QString freshName(const QString& storedName)
    {
        // Names are only ever taken, so the smallest free number never goes down: the search
        // goes on from where it stopped (a file of many objects is not read in quadratic time).
        for (; nextFree <= 1000; ++nextFree) {
            const QString name = QStringLiteral("Component%1").arg(nextFree);
            if (!takenNames.contains(name)) {
                takenNames.insert(name);
                // nextFree moves past the name returned, so with Component0 and Component1 taken
                // the first call returns Component2 and the next Component3.
                ++nextFree;
                return name;
            }
        }
        // Past 1000 the stored name from the file is returned unchanged.
        return storedName;
    }

    StreamReader& in;
    bool paste;
    QSet<QString> takenNames;
    int nextFree = 0;
};

QList<StoredComponent*> adopt(ComponentHost& panel, Staged objects)
{
    // Pointers are collected first because adoptComponents takes the vector that owns the objects.
    QList<StoredComponent*> added;
    for (const auto& o : objects)
        added.append(o.get());
    panel.adoptComponents(std::move(objects));
    return added;
}

} // namespace

QByteArray TGLabelObjectFiler::encodeObjects(const QList<StoredComponent*>& objects)
{
    StreamWriter out;
    writeObjectList(out, objects);
    return out.bytes();
}

QByteArray TGLabelObjectFiler::encodeDesign(const QList<StoredComponent*>& objects, const LabelLayout& layout)
{
    StreamWriter out;
    writeObjectList(out, objects);
    writeHeader(out, layout);
    return out.bytes();
}

void TGLabelObjectFiler::decodeDesign(const QByteArray& bytes, ComponentHost& panel, LabelLayout& layout)
{
    StreamReader in(bytes);
    // Objects and then the header are parsed before adopt, so a throw anywhere leaves panel and
    // layout untouched; the layout is assigned last.
    Staged objects = ObjectListReader(in, panel, false).read();
    const LabelLayout header = readHeader(in);
    adopt(panel, std::move(objects));
    layout = header;
}

QList<StoredComponent*> TGLabelObjectFiler::decodeObjects(const QByteArray& bytes, ComponentHost& panel,
                                                          bool paste)
{
    StreamReader in(bytes);
    return adopt(panel, ObjectListReader(in, panel, paste).read());
}

QByteArray TGLabelObjectFiler::readFile(const QString& fileName)
{
    auto file = sw::RegularFile::read(fileName, MaxFileSize);
    using Status = sw::RegularFile::Status;
    // An oversized file is reported as an invalid stream format, and a file gone missing after the
    // existence check is reported as unreadable.
    if (file.status == Status::TooLarge) throw StreamError::invalidFormat();
    if (file.status == Status::Missing) file.status = Status::Unreadable; // "Cannot open file", as before
    if (!file.ok()) throw StreamError(sw::RegularFile::message(file.status, fileName));
    return std::move(file.bytes);
}

void TGLabelObjectFiler::writeFile(const QString& fileName, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit; cancelWriting
    // discards it after a short write or a failed commit.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw StreamError(QStringLiteral("Cannot create file %1").arg(fileName));
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        throw StreamError(QStringLiteral("Stream write error"));
    }
}

void TGLabelObjectFiler::SaveDesign(const ComponentHost& panel, const QString& fileName,
                                    const LabelLayout& layout)
{
    writeFile(fileName, encodeDesign(panel.storedComponents(), layout));
}

bool TGLabelObjectFiler::LoadDesign(ComponentHost& panel, LabelLayout& layout, const QString& fileName)
{
    // Checked first so a missing file returns false rather than throwing.
    if (!QFile::exists(fileName)) return false;
    decodeDesign(readFile(fileName), panel, layout);
    return true;
}

void TGLabelObjectFiler::SaveSelection(const QList<StoredComponent*>& selection, const QString& fileName)
{
    // An empty selection writes nothing, so no file is created or replaced.
    if (!selection.isEmpty()) writeFile(fileName, encodeObjects(selection));
}

void TGLabelObjectFiler::SaveObject(const StoredComponent& object, const QString& fileName)
{
    // The list holds non-const pointers, but encodeObjects only reads the object.
    writeFile(fileName, encodeObjects({const_cast<StoredComponent*>(&object)}));
}

void TGLabelObjectFiler::LoadObjects(ComponentHost& panel, const QString& fileName)
{
    if (QFile::exists(fileName)) decodeObjects(readFile(fileName), panel, true);
}

StoredComponent* TGLabelObjectFiler::CloneObject(const StoredComponent& object, ComponentHost& panel)
{
    // Decoding on the same panel gives the copy a fresh name and no paste offset; value(0) yields
    // null if nothing was added.
    const auto added = decodeObjects(encodeObjects({const_cast<StoredComponent*>(&object)}), panel, false);
    return added.value(0);
}
