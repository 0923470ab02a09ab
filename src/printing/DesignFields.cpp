/*
 * Finds merge fields by writing the objects in the label file's stored form, turning that into
 * JSON and gathering each string that contains "<<"; Unknown then asks the merge data which of
 * them it lacks.
 */
#include "DesignFields.h"

#include "document/DesignDump.h"
#include "document/LabelLayout.h"
#include "document/MergeData.h"
#include "document/TGLabelObjectFiler.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace designfields {
namespace {

// Walks arrays and objects depth first; numbers, booleans and object keys are never looked at.
void collect(const QJsonValue& value, QStringList& texts)
{
    if (value.isString()) {
        if (value.toString().contains(QLatin1String("<<"))) texts << value.toString();
    } else if (value.isArray()) {
        for (const QJsonValue& v : value.toArray())
            collect(v, texts);
    } else if (value.isObject()) {
        for (const QJsonValue& v : value.toObject())
            collect(v, texts);
    }
}

} // namespace

QStringList Texts(const QList<StoredComponent*>& objects)
{
    // An empty layout is enough: only the objects' texts are wanted.
    const QByteArray stored = TGLabelObjectFiler::encodeDesign(objects, LabelLayout());
    QStringList texts;
    collect(QJsonDocument::fromJson(DesignDump::toJson(stored).toUtf8()).object(), texts);
    return texts;
}

QStringList Unknown(const QList<StoredComponent*>& objects, const MergeData& data)
{
    return data.UnknownFields(Texts(objects));
}

QString UnknownMessage(const QStringList& unknown, const QString& dataFile)
{
    QStringList marked;
    for (const QString& name : unknown)
        marked << QStringLiteral("<<%1>>").arg(name);
    return QStringLiteral("%1 has no column for %2; these fields print empty.")
        .arg(QFileInfo(dataFile).fileName(), marked.join(QStringLiteral(", ")));
}

} // namespace designfields
