#pragma once
// The merge fields a design names, found in the stored texts of its objects whatever their kind:
// each object is written as a label file stores it and every text of it is looked at, so a kind
// added later is covered without telling anyone its properties.
#include <QList>
#include <QStringList>

class MergeData;
class StoredComponent;

namespace designfields {

// Every stored text of the objects.
QStringList Texts(const QList<StoredComponent*>& objects);
// The fields the design names that the data file has no column for, each once.
QStringList Unknown(const QList<StoredComponent*>& objects, const MergeData& data);
// The message listing them before a job: they print empty.
QString UnknownMessage(const QStringList& unknown, const QString& dataFile);

} // namespace designfields
